#include "Script/Character/SafeGround.h"

#include <limits>

#include "Script/Character/ReviveLandmarks.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace Vesk::Gameplay {

namespace {
constexpr float kRayStart = 0.5f;  // world units above the feet
constexpr float kRayReach = 1.f;   // world units down from there: the floor is right under the feet
}  // namespace

void SafeGround::Observe(const engine::Vec3& feet) {
  if (checkedAt_ && glm::length(feet - *checkedAt_) < kRecheckMoves) return;
  checkedAt_ = feet;
  if (IsSafe(feet)) last_ = feet;
}

bool SafeGround::IsSafe(const engine::Vec3& feet) {
  const int ground = engine::LayerMask::GetMask("Ground");
  if (!engine::Physics::Raycast(feet + engine::Vec3(0.f, kRayStart, 0.f), engine::Vec3(0.f, -1.f, 0.f), kRayReach,
                                ground, nullptr, engine::QueryTriggerInteraction::Ignore))
    return false;
  engine::Physics::OverlapSphere(feet, kClearance, found_, engine::Physics::kAllLayers,
                                 engine::QueryTriggerInteraction::Collide);
  ReviveLandmarks& landmarks = ReviveLandmarks::Get();
  for (engine::Collider* collider : found_)
    if (landmarks.IsHazard(collider->gameObject())) return false;
  return true;
}

std::optional<engine::Vec3> SafeGround::SpotFor(const engine::Vec3& fell) {
  // Rooms sink out of sight once played through: the spot must still be floor.
  if (last_ && IsSafe(*last_)) return last_;
  return NearestGuidePoint(fell);
}

std::optional<engine::Vec3> SafeGround::NearestGuidePoint(const engine::Vec3& from) {
  std::optional<engine::Vec3> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& guide : ReviveLandmarks::Get().LiveGuides()) {
    // A guide point switches itself off once reached; the room it stands in must be in play.
    const engine::Transform* room = guide->transform().parent();
    if (room && !room->gameObject().activeInHierarchy()) continue;
    const engine::Vec3 at = guide->transform().position();
    if (const float d = glm::length(at - from); d < bestDistance && IsSafe(at)) bestDistance = d, best = at;
  }
  return best;
}

}  // namespace Vesk::Gameplay
