#pragma once
// WalkCycle: swings a model's legs ("Model/LegL", "Model/LegR") as its object moves over the
// ground, in step with the distance covered, and lets them settle when it stops. It runs in
// LateUpdate, after the animation clips, and is added by a recipe that asks for it
// ("walkCycle": true) and whose clips leave the legs alone. It moves only drawn parts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class Transform;

class WalkCycle : public Component {
  RUMBLE_TYPE(WalkCycle, Component)

 public:
  float swingDegrees = 30.f;  // degrees each way at a full stride
  float strideLength = 1.4f;  // world units covered in one full cycle of both legs
  float fullSpeed = 2.5f;     // world units per second at which the swing is full

  void Start() override;
  void LateUpdate() override;
  float phase() const { return phase_; }    // radians
  float amount() const { return amount_; }  // 0 standing .. 1 full stride

 private:
  Ref<GameObject> legL_, legR_;
  Vec3 last_{0.f};
  float phase_ = 0.f;
  float amount_ = 0.f;
};

}  // namespace engine
