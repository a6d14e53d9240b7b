#pragma once
// PhysicsWorld: the simulation of the running game, on Bullet. Each fixed step it
//   1. builds the bodies of colliders and rigidbodies enabled since the last step,
//   2. pushes poses that code changed into the world (compared with the pose it last saw), and
//      picks up layer changes and changed shape settings,
//   3. advances the simulation by the fixed step,
//   4. writes the poses of dynamic bodies back to their transforms,
//   5. lets step listeners (sensors) look at the new state,
//   6. compares the touching pairs with the previous step's and calls OnTriggerEnter,
//      OnTriggerExit and OnCollisionEnter, after collecting them all, on the main thread.
// Callbacks may destroy, deactivate or move objects. Every event collected in the step is
// delivered, also when an earlier callback switched one of its colliders off (a bullet disabling
// its own volume on impact still hurts what it hit); an inactive object hears nothing. Each pair enters once while it
// touches and (for triggers) exits once when it parts. Callbacks go to the components of the collider's own object and,
// when the collider moves with a Rigidbody on another object (a child collider), also to that body's object.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Component;
class Rigidbody;
class PhysicsWorldImpl;

// Told after every fixed step, once the new poses are written back and before contacts are sent.
class PhysicsStepListener {
 public:
  virtual ~PhysicsStepListener() = default;
  virtual void AfterPhysicsStep() = 0;
};

class PhysicsWorld final : public System {
 public:
  PhysicsWorld();
  // How many colliders a query's list holds before it grows.
  static constexpr std::size_t kQueryRoom = 64;
  ~PhysicsWorld() override;

  // The world of Runtime::Current(), created on first use.
  static PhysicsWorld& Current();
  // The same, or null when none was made (teardown paths use this).
  static PhysicsWorld* Find();

  void FixedStep(float dt) override;
  void Prepared() override;

  Vec3 gravity() const;
  void SetGravity(const Vec3& g);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask,
                                       QueryTriggerInteraction triggers);
  // The same into `found` (cleared first): a caller that keeps the vector allocates nothing.
  void OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& found, int layerMask,
                     QueryTriggerInteraction triggers);
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit* hit,
               QueryTriggerInteraction triggers);
  void SyncTransforms();

  // Membership, called by the components as they are enabled and disabled.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Called as a scene or copy is built: readies the memory the body of a collider or Rigidbody
  // that starts switched off will take when it switches on.
  void Prepare(const Collider& collider);
  void Prepare(const Rigidbody& body);
  // Called as a scene or copy is built, once per listener it holds: makes room for it.
  void PrepareStepListener();
  void AddStepListener(PhysicsStepListener& listener);
  void RemoveStepListener(PhysicsStepListener& listener);
  // The collider or body this component is while it is switched on, else null: told from the
  // members above without testing the component's type.
  Collider* LiveCollider(const Component& component) const;
  Rigidbody* LiveBody(const Component& component) const;

  // How many Bullet objects are in the simulation (after pending changes are built).
  int objectCount();
  // What the simulation pays for, after the last step: the pairs its broadphase handed on for a
  // contact test, and the bodies that carry a compound of several shapes.
  struct Cost {
    int pairs = 0;
    int compoundBodies = 0;
  };
  Cost cost();

  PhysicsWorldImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine
