/*
 * Gives a collider its place in the world and its link to the physics world, which it joins when
 * enabled and leaves when disabled. worldShape takes the scaled shape from the subclass and lays
 * the transform's rotation and position over it; bounds is worked out from that on each call.
 */
#include "engine/physics/Collider.h"

#include "ShapeOverlap.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Collider::Bind(Binder<Collider>& b) {
  b.Field(BIND(isTrigger));
  b.Field(BIND(center));
}

Rigidbody* Collider::attachedRigidbody() const {
  // A body that is switched on is one of the world's; without a world there is none.
  const PhysicsWorld* world = PhysicsWorld::Find();
  if (!world) return nullptr;
  // The walk starts at the collider's own object, so the nearest live body up the hierarchy wins.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (Rigidbody* rb = world->LiveBody(*c)) return rb;
  return nullptr;
}

Collider::WorldShape Collider::worldShape() const {
  const Transform& t = transform();
  WorldShape s = ScaledLocalShape(t.lossyScale());
  const Quat q = t.rotation();
  // The center is already scaled, so only rotation and position remain.
  s.center = t.position() + q * s.center;
  s.rotation = q * s.rotation;
  return s;
}

Bounds Collider::bounds() const { return ShapeBounds(worldShape()); }

void Collider::Prepare() { PhysicsWorld::Current().Prepare(*this); }

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

}  // namespace engine
