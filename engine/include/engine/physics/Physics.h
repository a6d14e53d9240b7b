#pragma once
// Physics: queries and settings of the running physics world (the one of Runtime::Current()).
// Queries see colliders as they stood after the last fixed step, plus colliders enabled since;
// call SyncTransforms first to include objects moved by code since then.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
  Vec3 point{0.f};
  Vec3 normal{0.f};
  float distance = 0.f;  // world units from the ray's origin
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body, if any
  GameObject* gameObject() const;
};

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Vec3 gravity();  // world units per second², (0, -9.81, 0) to start with
  static void SetGravity(const Vec3& g);

  // The layer collision matrix, read from content/physics.json "collision" and changed at run
  // time. A change reaches pairs that already touch at the next fixed step.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  // Enabled colliders on the mask's layers that overlap the ball, each once.
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // The same into `found` (cleared first): a caller that keeps the vector allocates nothing.
  static void OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& found, int layerMask = kAllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // The first collider on the mask's layers along the ray within maxDistance (world units).
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers, RaycastHit* hit = nullptr,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // Pushes every transform moved by code into the world now (the fixed step does this itself).
  static void SyncTransforms();
};

}  // namespace engine
