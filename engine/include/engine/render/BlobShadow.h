#pragma once
// BlobShadow: a soft dark disc on the ground under its object. The disc shrinks and fades as the
// object rises above the ground.
#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class BlobShadow : public Component {
  RUMBLE_TYPE(BlobShadow, Component)

 public:
  float radius = 0.5f;       // world units, on the ground
  float opacity = 0.45f;     // 0..1 at ground contact
  float groundHeight = 0.f;  // world y of the ground the disc lies on
  float fadeHeight = 4.f;    // world units above the ground where the disc has faded out

  // Radius and opacity for the object's present height.
  float currentRadius() const;
  float currentOpacity() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
