#pragma once
// MeshRenderer: draws a mesh of the MeshLibrary at its object's transform with a simple material.
// Opaque renderers are drawn first, instanced by mesh; transparent ones after, far to near.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"
#include "engine/motion/Tintable.h"

namespace engine {

// The surface patterns the lit shader draws from the world position.
enum MeshPattern {
  kPatternNone = 0,
  kPatternTiles,
  kPatternRipples,
  kPatternBlocks,
  kPatternDrifts,
  kPatternCracks,
  kPatternCount
};

class MeshRenderer : public Component, public Tintable {
  RUMBLE_TYPE(MeshRenderer, Component)

 public:
  std::string mesh = "box";        // a MeshLibrary name: box, sphere, capsule, cylinder, plane, quad, ...
  Color color = Colors::White;     // base colour; alpha is used when transparent
  Color emissive = Colors::Black;  // added light, unaffected by the light
  bool unlit = false;              // colour as is, no lighting
  bool transparent = false;        // alpha-blended, drawn after the opaque pass
  bool castShadow = true;          // reserved for a BlobShadow on the same object
  Vec3 offset{0.f};                // local units: where the mesh sits relative to the object's origin
  Vec3 size{1.f};                  // local scale of the mesh alone (children are not scaled by it)
  bool outline = false;            // a dark edge around the mesh (characters and props)
  int pattern = 0;                 // a surface pattern of the world's floors and walls (MeshPattern)
  // Opacity while the mesh stands between the camera and the fighter (set by CameraFollow);
  // below 1 the mesh is drawn blended. Not a designer setting.
  float coverAlpha = 1.f;

  // Tint applied over the material colour (flashes, fades); white leaves the colour alone.
  void SetTint(const Color& tint) override { tint_ = tint; }
  Color GetTint() const override { return tint_; }
  Color finalColor() const;

  // The mesh's own local-to-world matrix (object transform, then offset and size).
  Mat4 meshMatrix() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color tint_ = Colors::White;
};

}  // namespace engine
