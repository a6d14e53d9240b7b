#include "engine/render/WindUpPose.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void WindUpPose::Bind(Binder<WindUpPose>& b) {
  using enum FieldUnit;
  b.Field(BIND(cues));
  b.Field(BIND(leanDegrees)).Unit(Degrees).Range(-60, 60);
  b.Field(BIND(armDegrees)).Unit(Degrees).Range(-180, 180);
  b.Field(BIND(riseSeconds)).Unit(Seconds).Min(0.01);
}

void WindUpPose::Start() {
  // The model faces +z: a turn about x by a negative angle tips it back and lifts hanging arms.
  const std::pair<const char*, Vec3> kParts[] = {{"Model", {-leanDegrees, 0.f, 0.f}},
                                                 {"Model/ArmL", {-armDegrees, 0.f, 0.f}},
                                                 {"Model/ArmR", {-armDegrees, 0.f, 0.f}}};
  for (const auto& [path, turn] : kParts)
    if (Transform* t = transform().Find(path)) {
      const Quat now = t->localRotation();
      parts_.push_back({&t->gameObject(), turn, now, now});
    }
}

bool WindUpPose::Cued() const {
  return std::any_of(cues.begin(), cues.end(), [](const Ref<GameObject>& c) { return c && c->activeInHierarchy(); });
}

void WindUpPose::Pose(Part& part, float amount) {
  if (!part.object) return;
  Transform& t = part.object->transform();
  // A rotation other than the one written last frame was set by a clip since: that is the base.
  if (t.localRotation() != part.written) part.base = t.localRotation();
  if (amount <= 0.f && t.localRotation() == part.base) {
    part.written = part.base;
    return;
  }
  t.SetLocalRotation(part.base * QuatFromEuler(part.axisDegrees * amount));
  part.written = t.localRotation();
}

void WindUpPose::LateUpdate() {
  const float dt = Runtime::Current().clock().deltaTime;
  const float step = dt / riseSeconds;
  amount_ = std::clamp(amount_ + (Cued() ? step : -step), 0.f, 1.f);
  // Eased, so the pose gathers slowly and holds at the top.
  const float eased = amount_ * amount_ * (3.f - 2.f * amount_);
  for (Part& p : parts_) Pose(p, eased);
}

}  // namespace engine
