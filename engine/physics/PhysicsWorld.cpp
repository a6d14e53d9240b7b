/*
 * Forwards the engine's physics calls to PhysicsWorldImpl, which owns the Bullet world. Adding
 * colliders or rigidbodies only marks their objects; the bodies are built at the next flush, which
 * a step, a sync or a query triggers. Queries therefore see new colliders without waiting for a
 * step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "PhysicsWorldImpl.h"
#include "engine/core/Runtime.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {}
// Defaulted here, where PhysicsWorldImpl is a complete type, as deleting it through `impl_`
// requires.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().GetSystem<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<PhysicsWorld>() : nullptr;
}

// Moves made by code go in first, then Bullet advances once by the whole `dt`, poses are written
// back, step listeners run, and collision events are sent last.
void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }
// Belongs after the Prepare calls and before the first flush, which releases the prewarmed bodies
// it counts.
void PhysicsWorld::Prepared() { impl_->KeepProxyRoom(); }

Vec3 PhysicsWorld::gravity() const { return impl_->gravity(); }
void PhysicsWorld::SetGravity(const Vec3& g) { impl_->SetGravity(g); }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  impl_->matrix().Set(a, b, !ignore);
  impl_->MatrixChanged();
}

// A layer outside 0..31 collides with nothing, so it reads as ignored.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !impl_->matrix().Collides(a, b); }

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  std::vector<Collider*> found;
  impl_->OverlapSphere(center, radius, found, layerMask, triggers);
  return found;
}

// `found` is emptied first but keeps its capacity, so a reused list spares the allocation that the
// returning overload makes. A negative radius counts as zero.
void PhysicsWorld::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& found, int layerMask,
                                 QueryTriggerInteraction triggers) {
  impl_->OverlapSphere(center, radius, found, layerMask, triggers);
}

// `direction` need not be unit length; `hit->distance` is in world units, so a hit halfway along a
// reach of 50 gives 25. A near-zero direction or a `maxDistance` not above zero returns false and
// leaves `hit` untouched.
bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit* hit,
                           QueryTriggerInteraction triggers) {
  return impl_->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

// Unlike the sync inside a step, this also refreshes the broadphase boxes of bodies it moves, so
// queries find them at their new place.
void PhysicsWorld::SyncTransforms() { impl_->SyncTransforms(); }

void PhysicsWorld::Add(Collider& c) { impl_->AddCollider(c); }
// Takes effect at once, unlike Add: the object's bodies leave play now, and its remaining
// colliders are rebuilt at the next flush.
void PhysicsWorld::Remove(Collider& c) { impl_->RemoveCollider(c); }
void PhysicsWorld::Add(Rigidbody& rb) { impl_->AddRigidbody(rb); }
void PhysicsWorld::Remove(Rigidbody& rb) { impl_->RemoveRigidbody(rb); }
void PhysicsWorld::Prepare(const Collider& c) { impl_->Prepare(c); }
void PhysicsWorld::Prepare(const Rigidbody& rb) { impl_->Prepare(rb); }
void PhysicsWorld::PrepareStepListener() { impl_->PrepareListener(); }
void PhysicsWorld::AddStepListener(PhysicsStepListener& l) { impl_->AddListener(l); }
Collider* PhysicsWorld::LiveCollider(const Component& c) const { return impl_->FindCollider(c); }
Rigidbody* PhysicsWorld::LiveBody(const Component& c) const { return impl_->FindBody(c); }
// Only blanks the listener's slot, so a listener may remove itself or another during the
// notification loop; blanks are swept out after the loop.
void PhysicsWorld::RemoveStepListener(PhysicsStepListener& l) { impl_->RemoveListener(l); }
// Builds pending bodies before counting, and leaves out parked ones.
int PhysicsWorld::objectCount() { return impl_->objectCount(); }
PhysicsWorld::Cost PhysicsWorld::cost() { return impl_->cost(); }

}  // namespace engine
