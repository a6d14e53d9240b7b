#include "engine/render/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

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
  // With the camera practically on the look point there is no direction to turn to, so the old
  // rotation stays.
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
    // Last frame's shake is taken off first, so the easing works on the unshaken path and shakes
    // do not add up into drift. When dt equals smoothTime, keep is exp(-3), about 0.05. A
    // smoothTime of zero skips this and lands on the target position directly.
    position = position + (transform().position() - appliedShake_ - position) * keep;
  }
  transform().SetPosition(position + shake_);
  // Remembered for the next frame's subtraction before shake_ is cleared; a shake therefore lasts
  // one frame unless it is set again.
  appliedShake_ = shake_;
  shake_ = Vec3{0.f};
  Aim();
  FadeCovers(dt);
}

namespace {
// Whether the segment from `a` to `b` passes through the world box of the mesh.
bool Crosses(const MeshRenderer& r, const Vec3& a, const Vec3& b) {
  // The eight corners of a unit cube are carried into the world and enclosed in an axis-aligned
  // box. For a rotated mesh that box is larger than the mesh, so a near miss can count as a hit.
  const Mat4 m = r.meshMatrix();
  Vec3 low(1e30f), high(-1e30f);
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    const Vec3 w = Vec3(m * Vec4(corner, 1.f));
    low = glm::min(low, w);
    high = glm::max(high, w);
  }
  // The part of the segment inside the box, as fractions of its length, narrowed axis by axis.
  // Going from x = 0 to 10 past a box spanning 4 to 6 leaves 0.4 to 0.6; an empty range means a
  // miss.
  float enter = 0.f, leave = 1.f;
  const Vec3 d = b - a;
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this axis's faces: dividing would blow up, so the start alone decides.
    if (std::fabs(d[axis]) < 1e-6f) {
      if (a[axis] < low[axis] || a[axis] > high[axis]) return false;
      continue;
    }
    float t0 = (low[axis] - a[axis]) / d[axis], t1 = (high[axis] - a[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}
}  // namespace

Vec3 CameraFollow::SightEnd(const Vec3& eye, const Vec3& point) {
  // The sight line stops short of the fighter: what it is punching stands beside it, not over it.
  const Vec3 to = point - eye;
  const float length = glm::length(to);
  return length < 1e-4f ? eye : eye + to * (std::max(length - kSightMargin, 0.f) / length);
}

void CameraFollow::FadeCovers(float dt) {
  // Only a drawn frame needs it; headless runs skip the walk over every mesh.
  RenderSystem* rs = Runtime::Current().FindSystem<RenderSystem>();
  if (!rs || !rs->hasContext()) return;
  const Vec3 eye = transform().position();
  // Two sight lines, to the chest and to the feet: a low wall in front hides the legs while the
  // line to the chest passes over it.
  const Vec3 base = target->transform().position();
  const Vec3 chest = SightEnd(eye, base + lookOffset);
  const Vec3 feet = SightEnd(eye, base + Vec3{0.f, kFeetHeight, 0.f});
  const float step = dt / kCoverFadeSeconds;
  for (MeshRenderer* r : rs->meshRenderers()) {
    const bool own = r->transform().IsChildOf(target->transform());
    const bool covers = !own && (Crosses(*r, eye, chest) || Crosses(*r, eye, feet));
    const float goal = covers ? kCoverOpacity : 1.f;
    const float gap = goal - r->coverAlpha;
    r->coverAlpha = std::fabs(gap) <= step ? goal : r->coverAlpha + (gap > 0.f ? step : -step);
  }
}

}  // namespace engine
