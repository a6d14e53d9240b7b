#pragma once
// PhysicsWorldImpl: the Bullet world behind PhysicsWorld, the registry of enabled colliders and
// bodies, and the per-step sync between transforms and Bullet objects.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ContactTracker.h"
#include "LayerMatrix.h"
#include "PhysicsBody.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {

class PhysicsStepListener;
class Rigidbody;

class PhysicsWorldImpl {
 public:
  PhysicsWorldImpl();
  ~PhysicsWorldImpl();

  void Step(float dt);

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddRigidbody(Rigidbody& rb);
  void RemoveRigidbody(Rigidbody& rb);
  bool IsRegistered(const Rigidbody& rb) const { return rigidbodies_.count(const_cast<Rigidbody*>(&rb)) != 0; }
  void AddListener(PhysicsStepListener& l);
  void RemoveListener(PhysicsStepListener& l);

  // Builds what was enabled since the last step (queries call this first).
  void FlushPending();
  void SyncTransforms();
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask, QueryTriggerInteraction q);
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit* hit,
               QueryTriggerInteraction q);

  const Vec3& gravity() const { return gravity_; }
  void SetGravity(const Vec3& g) { gravity_ = g; }
  LayerMatrix& matrix() { return matrix_; }
  void MatrixChanged() { matrixDirty_ = true; }
  bool PairAllowed(const PhysicsBody& a, const PhysicsBody& b) const;
  int objectCount();

 private:
  void MarkPending(GameObject& go);
  void MarkSubtreePending(GameObject& go);
  void Rebuild(GameObject& go);
  void DestroyBodies(GameObject& go);
  void Insert(std::unique_ptr<PhysicsBody> body);
  void Reinsert(PhysicsBody& body);
  Rigidbody* RegisteredBodyOn(const GameObject& go) const;
  Rigidbody* AttachedBody(const GameObject& go) const;
  // Pushes code changes of one body into Bullet; false when the body must be built again.
  bool Sync(PhysicsBody& body);
  void SyncAll();
  void WriteBack();
  void NotifyListeners();

  struct Bullet;
  std::unique_ptr<Bullet> bt_;
  LayerMatrix matrix_;
  Vec3 gravity_{0.f, -9.81f, 0.f};
  bool matrixDirty_ = false;

  std::unordered_set<Collider*> colliders_;
  std::unordered_set<Rigidbody*> rigidbodies_;
  std::unordered_map<const GameObject*, std::vector<std::unique_ptr<PhysicsBody>>> bodies_;
  std::vector<PhysicsBody*> all_;
  // Keyed by creation order, not address: bodies join Bullet in the same order on every run, and
  // with them Bullet's proxy ids, pair order and solver order.
  std::map<std::uint64_t, Ref<GameObject>> pending_;
  std::vector<PhysicsStepListener*> listeners_;
  ContactTracker contacts_;
  std::vector<ContactEvent> events_;
};

}  // namespace engine
