#include "Script/Module/FloorFitModule.h"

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
}  // namespace

void FloorFitModule::Bind(engine::Binder<FloorFitModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltReach)).Unit(WorldUnits).Min(0);
}

void FloorFitModule::Awake() {
  for (engine::FloorDecal* d : gameObject().GetComponentsInChildren<engine::FloorDecal>(true)) decals_.emplace_back(d);
  groundMask_ = engine::LayerMask::GetMask("Ground");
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
  }
  for (const auto& d : decals_)
    if (d) d->SetFloor(lo, hi, height);
}

}  // namespace Vesk::Module
