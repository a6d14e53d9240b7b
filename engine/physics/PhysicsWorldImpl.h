#pragma once
// PhysicsWorldImpl: the Bullet world behind PhysicsWorld, the registry of enabled colliders and
// bodies, and the per-step sync between transforms and Bullet objects.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ContactDispatch.h"
#include "ContactTracker.h"
#include "LayerIndex.h"
#include "LayerMatrix.h"
#include "PhysicsBody.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class PhysicsStepListener;

class PhysicsWorldImpl {
 public:
  PhysicsWorldImpl();
  ~PhysicsWorldImpl();

  void Step(float dt);

  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddRigidbody(Rigidbody& rb);
  void RemoveRigidbody(Rigidbody& rb);
  bool IsRegistered(const Rigidbody& rb) const { return rigidbodies_.count(&rb) != 0; }
  Collider* FindCollider(const Component& c) const { return colliders_.find(&c); }
  Rigidbody* FindBody(const Component& c) const { return rigidbodies_.find(&c); }
  void Prepare(const Collider& c);
  void Prepare(const Rigidbody& rb);
  void PrepareListener();
  // Room in BulletBlocks for the proxies of all bodies built ahead so far.
  void KeepProxyRoom();
  void AddListener(PhysicsStepListener& l);
  void RemoveListener(PhysicsStepListener& l);

  // Builds what was enabled since the last step (queries call this first).
  void FlushPending();
  void SyncTransforms();
  void OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& found, int layerMask,
                     QueryTriggerInteraction q);
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit* hit,
               QueryTriggerInteraction q);

  const Vec3& gravity() const { return gravity_; }
  void SetGravity(const Vec3& g) { gravity_ = g; }
  LayerMatrix& matrix() { return matrix_; }
  void MatrixChanged() { matrixDirty_ = true; }
  bool PairAllowed(const PhysicsBody& a, const PhysicsBody& b) const;
  // Below this many bodies on a query's layers, the query walks them instead of the broadphase.
  static constexpr std::size_t kListQueryLimit = 128;
  int objectCount();
  PhysicsWorld::Cost cost() const;

 private:
  // Builds the body `colliders` will make and keeps it until the next step, when its memory goes
  // back to BulletBlocks for that body to take; the lists the body will join are grown now.
  // `later`: the body is not built with the scene.
  void Prewarm(BodyKind kind, GameObject& go, Rigidbody* rb, std::span<Collider* const> colliders, bool later);
  void MarkPending(GameObject& go);
  void MarkSubtreePending(GameObject& go);
  void MarkChildPending(GameObject& go);
  void Rebuild(GameObject& go);
  void DestroyBodies(GameObject& go);
  void Insert(std::unique_ptr<PhysicsBody> body);
  void Track(std::unique_ptr<PhysicsBody> body);
  // A trigger's or static collider's body, from the parked ones when one fits, else new.
  std::unique_ptr<PhysicsBody> TakeBody(BodyKind kind, GameObject& go, Rigidbody* attached, Collider& collider);
  void Park(std::unique_ptr<PhysicsBody> body);
  void DropParked(std::uint64_t objectId);
  // Lets the broadphase pair the body with everything its box overlaps now.
  void AddPairsOf(PhysicsBody& body);
  void Reinsert(PhysicsBody& body);
  Rigidbody* RegisteredBodyOn(const GameObject& go) const;
  Rigidbody* AttachedBody(const GameObject& go) const;
  // Pushes code changes of one body into Bullet; false when the body must be built again. Its
  // broadphase box follows at once only when asked to (queries need it, a step refreshes it).
  bool Sync(PhysicsBody& body, bool refreshBox);
  void SyncAll(bool refreshBoxes);
  void WriteBack();
  void NotifyListeners();

  struct Bullet;
  std::unique_ptr<Bullet> bt_;
  LayerMatrix matrix_;
  Vec3 gravity_{0.f, -9.81f, 0.f};
  bool matrixDirty_ = false;

  // Membership only, kept as a vector sorted by component address: colliders switch on and off
  // with every punch, and joining and leaving allocates nothing once the vector has grown. Any
  // component of an object can be looked up in it, with no type test.
  template <class T>
  class PointerSet {
   public:
    void insert(T* p) {
      auto it = LowerBound(p);
      if (it == items_.end() || *it != p) items_.insert(it, p);
    }
    void reserve(std::size_t n) {
      if (items_.capacity() < n) items_.reserve(2 * n);
    }
    std::size_t size() const { return items_.size(); }
    bool erase(T* p) {
      auto it = LowerBound(p);
      if (it == items_.end() || *it != p) return false;
      items_.erase(it);
      return true;
    }
    std::size_t count(const T* p) const { return find(p) ? 1 : 0; }
    // The member that is this component, or null.
    T* find(const Component* c) const {
      auto it = LowerBound(c);
      return it != items_.end() && static_cast<const Component*>(*it) == c ? *it : nullptr;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

   private:
    auto LowerBound(const Component* c) const {
      return std::lower_bound(items_.begin(), items_.end(), c, [](const T* item, const Component* key) {
        return std::less<const Component*>()(item, key);
      });
    }
    std::vector<T*> items_;
  };
  PointerSet<Collider> colliders_;
  PointerSet<Rigidbody> rigidbodies_;
  std::unordered_map<const GameObject*, std::vector<std::unique_ptr<PhysicsBody>>> bodies_;
  std::vector<PhysicsBody*> all_;
  LayerIndex byLayer_;  // the bodies of all_
  // Sorted by creation order, not address: bodies join Bullet in the same order on every run, and
  // with them Bullet's proxy ids, pair order and solver order. Vectors, not maps, so that marking
  // and flushing allocate nothing once they have grown.
  std::vector<std::pair<std::uint64_t, Ref<GameObject>>> pending_;
  std::vector<std::pair<std::uint64_t, Ref<GameObject>>> flushing_;
  std::unordered_map<std::uint64_t, std::vector<std::unique_ptr<PhysicsBody>>> parked_;  // by object id
  std::size_t parkedCount_ = 0;
  std::vector<Collider*> solids_;      // scratch of Rebuild
  std::vector<GameObject*> bodyTree_;  // scratch of RemoveRigidbody: an enemy switching off allocates nothing
  std::vector<std::unique_ptr<PhysicsBody>> prewarmed_;  // freed at the next flush
  std::size_t expectedListeners_ = 0;
  std::size_t expectedBodies_ = 0;  // all_ grows to this at most, prewarmed included
  std::vector<PhysicsStepListener*> listeners_;
  ContactTracker contacts_;
  ContactEventList events_;
  ContactDispatch dispatch_;
};

}  // namespace engine
