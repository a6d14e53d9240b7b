/*
 * Swings two leg objects in opposite directions by the ground distance covered, so the stride
 * follows movement instead of time. Start finds the legs and the starting position; LateUpdate
 * turns displacement into a phase and a swing strength.
 */
#include "engine/render/WalkCycle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void WalkCycle::Bind(Binder<WalkCycle>& b) {
  using enum FieldUnit;
  b.Field(BIND(swingDegrees)).Unit(Degrees).Range(0, 90);
  b.Field(BIND(strideLength)).Unit(WorldUnits).Min(0.05);
  b.Field(BIND(fullSpeed)).Unit(WorldUnitsPerSecond).Min(0.05);
}

void WalkCycle::Start() {
  if (Transform* l = transform().Find("Model/LegL")) legL_ = &l->gameObject();
  if (Transform* r = transform().Find("Model/LegR")) legR_ = &r->gameObject();
  last_ = transform().position();
}

void WalkCycle::LateUpdate() {
  if (!legL_ || !legR_) return;
  const float dt = Runtime::Current().clock().deltaTime;
  const Vec3 now = transform().position();
  const float moved = glm::length(Vec2{now.x - last_.x, now.z - last_.z});
  // Stored before the dt check, so distance moved while the clock stands still isn't added to a
  // later step.
  last_ = now;
  if (dt <= 0.f) return;
  // A jump or a knock-back of many units in one frame is not a step.
  const float step = std::min(moved, fullSpeed * dt * 2.f);
  // One strideLength is a full cycle: with 2, a step of 0.5 adds a quarter turn.
  phase_ = std::fmod(phase_ + step / strideLength * glm::two_pi<float>(), glm::two_pi<float>());
  const float target = std::clamp(step / dt / fullSpeed, 0.f, 1.f);
  // Closes part of the gap, 20% at dt 0.02 and all of it from 0.1 on, so the legs ease to rest
  // after a stop.
  amount_ += (target - amount_) * std::min(1.f, dt * 10.f);
  const float swing = std::sin(phase_) * swingDegrees * amount_;
  legL_->transform().SetLocalRotation(QuatFromEuler({swing, 0.f, 0.f}));
  legR_->transform().SetLocalRotation(QuatFromEuler({-swing, 0.f, 0.f}));
}

}  // namespace engine
