/*
 * Static front of the physics system: each Physics call looks up the current PhysicsWorld and
 * forwards its arguments unchanged, so no state is kept here. The world is looked up anew on every
 * call, so a call reaches whichever world is current at that moment. RaycastHit resolves its
 * object through the collider it holds.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
  // A hit without a collider, such as one never filled in, yields null here instead of being
  // dereferenced.
  Collider* c = collider.get();
  return c ? &c->gameObject() : nullptr;
}

Vec3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics::SetGravity(const Vec3& g) { PhysicsWorld::Current().SetGravity(g); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Current().GetIgnoreLayerCollision(a, b); }

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, triggers);
}

void Physics::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& found, int layerMask,
                            QueryTriggerInteraction triggers) {
  PhysicsWorld::Current().OverlapSphere(center, radius, found, layerMask, triggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit* hit,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine
