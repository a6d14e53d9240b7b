#include "Script/Character/ThrownBodyKeeper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/MeshRenderer.h"

namespace Vesk::Gameplay {

namespace {
constexpr float kWallGap = 0.05f;       // world units left between a lying body and the wall
constexpr float kRayHeight = 0.3f;      // world units above the body's origin the wall is looked for
constexpr float kMinLyingReach = 0.6f;  // a shape reaching less far than this stands upright
// Grows [low, high] by the world boxes of the solid meshes at and below `node` that are switched
// on. Walked by hand: a corpse is checked every step and the walk allocates nothing.
void GrowByMeshes(const engine::Transform& node, engine::Vec3& low, engine::Vec3& high) {
  if (!node.gameObject().activeInHierarchy()) return;
  const auto* r = node.gameObject().GetComponent<engine::MeshRenderer>();
  if (r && r->enabled() && !r->transparent) {  // warning lanes and glows are not the body
    const engine::Mat4 m = r->meshMatrix();
    for (int i = 0; i < 8; ++i) {
      const engine::Vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
      const engine::Vec3 w = engine::Vec3(m * engine::Vec4(corner, 1.f));
      low = glm::min(low, w);
      high = glm::max(high, w);
    }
  }
  for (const engine::Transform* child : node.children()) GrowByMeshes(*child, low, high);
}
}  // namespace

void ThrownBodyKeeper::FixedUpdate() {
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  age_ += engine::Time::fixedDeltaTime();
  if (!body || age_ > kWatchSeconds) {
    SetEnabled(false);
    return;
  }
  KeepBehindFighter(*body);
  if (age_ >= kLieDownSeconds && glm::length(body->velocity()) < kRestingSpeed) KeepOutOfWalls(*body);
}

void ThrownBodyKeeper::KeepBehindFighter(engine::Rigidbody& body) const {
  const engine::Camera* camera = engine::Camera::main();
  const engine::CameraFollow* follow = camera ? camera->GetComponent<engine::CameraFollow>() : nullptr;
  if (!follow || !follow->target) return;
  const engine::Vec3 eye = camera->transform().position();
  const float nearest = glm::length(follow->target->transform().position() - eye);
  const engine::Vec3 off = body.position() - eye;
  const float distance = glm::length(off);
  if (distance < 1e-4f) return;
  const engine::Vec3 ray = off / distance;
  const engine::Vec3 v = body.velocity();
  const float inward = -glm::dot(v, ray);  // speed towards the lens
  // Looked at before the step that moves it, so a fast body does not get in for a step. Only its
  // own flight is stopped: where the camera comes up to a body lying still, the body stays put.
  if (inward <= 0.f || distance - inward * engine::Time::fixedDeltaTime() >= nearest) return;
  body.SetVelocity(v + inward * ray);
}

void ThrownBodyKeeper::KeepOutOfWalls(engine::Rigidbody& body) const {
  const int wall = engine::LayerMask::NameToLayer("Wall");
  if (wall < 0) return;
  // The way the body lies: from its origin towards the far end of its meshes, along the floor.
  const engine::Vec3 origin = body.position();
  engine::Vec3 low(1e30f), high(-1e30f);
  GrowByMeshes(transform(), low, high);
  if (low.x > high.x) return;
  engine::Vec3 along = (low + high) * 0.5f - origin;
  along.y = 0.f;
  if (glm::length(along) < 1e-3f) return;
  along = glm::normalize(along);
  float reach = 0.f;
  for (int i = 0; i < 8; ++i) {
    const engine::Vec3 corner((i & 1) ? high.x : low.x, 0.f, (i & 4) ? high.z : low.z);
    reach = std::max(reach, glm::dot(corner - engine::Vec3(origin.x, 0.f, origin.z), along));
  }
  if (reach < kMinLyingReach) return;
  engine::RaycastHit hit;
  const engine::Vec3 from = origin + engine::Vec3{0.f, kRayHeight, 0.f};
  if (!engine::Physics::Raycast(from, along, reach + kWallGap, 1 << wall, &hit,
                                engine::QueryTriggerInteraction::Ignore))
    return;
  body.SetPosition(origin - along * (reach + kWallGap - hit.distance));
}

}  // namespace Vesk::Gameplay
