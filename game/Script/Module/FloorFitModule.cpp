#include "Script/Module/FloorFitModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/FloorDecal.h"

namespace Vesk::Module {

namespace {
// The ray starts this far above the object: a marker may sit a little above or below the floor.
constexpr float kAbove = 1.f;
// Walls are looked for this high above the floor, under the top of the lowest wall.
constexpr float kWallProbe = 0.5f;
// A wall along a side runs at least this share of the floor's length on that side.
constexpr float kWallShare = 0.3f;
}  // namespace

void FloorFitModule::Bind(engine::Binder<FloorFitModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltReach)).Unit(WorldUnits).Min(0);
}

// The decals are collected while the scene loads, so a marker switched on mid-fight allocates
// nothing; one made in code is collected when it wakes.
void FloorFitModule::Prepare() { Collect(); }
void FloorFitModule::Awake() {
  if (!collected_) Collect();
}

void FloorFitModule::Collect() {
  collected_ = true;
  decals_.clear();
  for (engine::FloorDecal* d : gameObject().GetComponentsInChildren<engine::FloorDecal>(true)) decals_.emplace_back(d);
  groundMask_ = engine::LayerMask::GetMask("Ground");
  wallMask_ = engine::LayerMask::GetMask("Wall");
}

void FloorFitModule::OnEnable() { Fit(); }
void FloorFitModule::LateUpdate() { Fit(); }

void FloorFitModule::Fit() {
  const engine::Vec3 at = transform().position();
  engine::RaycastHit hit;
  engine::Vec2 lo{1.f}, hi{-1.f};  // nothing
  float height = at.y;
  const bool found =
      groundMask_ != 0 &&
      engine::Physics::Raycast(at + engine::Vec3{0.f, kAbove, 0.f}, engine::Vec3{0.f, -1.f, 0.f}, kAbove + fltReach,
                               groundMask_, &hit, engine::QueryTriggerInteraction::Ignore) &&
      hit.collider;
  if (found) {
    const engine::Bounds b = hit.collider->bounds();
    lo = engine::Vec2{b.min().x, b.min().z};
    hi = engine::Vec2{b.max().x, b.max().z};
    height = b.max().y;
    CutAtWalls(engine::Vec3{at.x, height + kWallProbe, at.z}, lo, hi);
  }
  for (const auto& d : decals_)
    if (d) d->SetFloor(lo, hi, height);
}

// The floor runs on under the room's walls; a faded wall would show a warning painted there.
void FloorFitModule::CutAtWalls(const engine::Vec3& from, engine::Vec2& lo, engine::Vec2& hi) const {
  if (wallMask_ == 0) return;
  const engine::Vec2 span = hi - lo;
  for (int axis = 0; axis < 2; ++axis)
    for (float sign : {-1.f, 1.f}) {
      engine::Vec3 direction{0.f};
      direction[axis == 0 ? 0 : 2] = sign;
      const float start = axis == 0 ? from.x : from.z;
      const float edge = sign < 0.f ? lo[axis] : hi[axis];
      const float reach = std::abs(edge - start);
      engine::RaycastHit wall;
      if (reach <= 0.f ||
          !engine::Physics::Raycast(from, direction, reach, wallMask_, &wall, engine::QueryTriggerInteraction::Ignore))
        continue;
      if (!wall.collider) continue;
      // Only a wall along the side cuts it: a crate or a pillar in the room leaves the floor whole.
      const engine::Vec3 size = wall.collider->bounds().size();
      const float across = axis == 0 ? size.z : size.x;
      if (across < kWallShare * span[1 - axis]) continue;
      const float at = axis == 0 ? wall.point.x : wall.point.z;
      if (sign < 0.f)
        lo[axis] = std::max(lo[axis], at);
      else
        hi[axis] = std::min(hi[axis], at);
    }
}

}  // namespace Vesk::Module
