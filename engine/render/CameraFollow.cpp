#include "engine/render/CameraFollow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void CameraFollow::Bind(Binder<CameraFollow>& b) {
  using enum FieldUnit;
  b.Field(BIND(target));
  b.Field(BIND(offset)).Unit(WorldUnits);
  b.Field(BIND(smoothTime)).Unit(Seconds).Min(0);
  b.Field(BIND(lookOffset)).Unit(WorldUnits);
  b.Field(BIND(lookAtTarget));
  b.Method(BIND(SnapToTarget));
}

Vec3 CameraFollow::Desired() const { return target->transform().position() + offset; }

void CameraFollow::Aim() {
  if (!lookAtTarget || !target) return;
  const Vec3 look = target->transform().position() + lookOffset - transform().position();
  if (glm::dot(look, look) > 1e-8f) transform().SetRotation(LookRotation(look));
}

void CameraFollow::Start() { SnapToTarget(); }

void CameraFollow::SnapToTarget() {
  if (!target) return;
  transform().SetPosition(Desired());
  Aim();
}

void CameraFollow::LateUpdate() {
  if (!target) return;
  const float dt = Time::deltaTime();
  Vec3 position = Desired();
  if (smoothTime > 0.f) {
    // Frame-rate independent exponential approach: about 95% of the gap closes in smoothTime.
    const float keep = std::exp(-3.f * dt / smoothTime);
    position = position + (transform().position() - appliedShake_ - position) * keep;
  }
  transform().SetPosition(position + shake_);
  appliedShake_ = shake_;
  shake_ = Vec3{0.f};
  Aim();
}

}  // namespace engine
