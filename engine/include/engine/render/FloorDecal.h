#pragma once
// FloorDecal: a flat shape painted on the floor under its object: a disc or a box with an outline
// and a light fill. Decals are drawn on the floor only: each is cut to the floor area it was given,
// lies at that floor's height whatever the height of its object, and hides behind walls. Where
// decals overlap the fill does not add up; each keeps its own outline.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

// A decal as it lies in the world, in the floor plane (x, z).
struct DecalFootprint {
  Vec2 center{0.f};
  Vec2 halfSize{0.f};   // along `axis` and across it
  Vec2 axis{1.f, 0.f};  // the object's right direction, unit length
  bool disc = true;
  Vec2 clipMin{0.f}, clipMax{0.f};  // the floor area it may cover
  float floorHeight = 0.f;

  // The world rectangle the decal draws into: its shape's bounds cut to the floor area. Empty
  // (min above max on an axis) when the decal lies wholly off its floor.
  void DrawnBounds(Vec2& min, Vec2& max) const;
};

class FloorDecal : public Component {
  RUMBLE_TYPE(FloorDecal, Component)

 public:
  static constexpr int kDisc = 0;
  static constexpr int kBox = 1;
  // The strongest fill drawn: the floor always shows through.
  static constexpr float kMaxFill = 0.4f;

  int shape = kDisc;
  Vec2 size{1.f};                   // the shape's x and z extent in the object's local units
  Vec2 offset{0.f};                 // the shape's centre in the object's local x and z
  Color color = Colors::Black;      // of the inside
  float fill = 0.15f;               // opacity of the inside, at most kMaxFill
  Color lineColor = Colors::White;  // of the outline
  float line = 0.08f;               // outline width, world units; 0 draws none
  // The floor area (world x, z) and height it lies on; kept up to date by whoever knows the floor.
  // Without one the decal is drawn where it lies, at its object's height.
  bool clipped = false;
  Vec2 clipMin{0.f}, clipMax{0.f};
  float floorHeight = 0.f;

  void SetFloor(const Vec2& min, const Vec2& max, float height);
  DecalFootprint footprint() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
