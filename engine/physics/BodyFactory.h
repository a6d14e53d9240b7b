#pragma once
// BodyFactory: turns an object's colliders (and Rigidbody) into Bullet objects, and keeps a body's
// Bullet settings in line with its Rigidbody's fields.
#include <memory>
#include <span>
#include <vector>

#include "PhysicsBody.h"

namespace engine {

class BodyFactory {
 public:
  // A body of `kind` carrying `colliders` (the shape of a trigger or a static body is one
  // collider; a Rigidbody's body carries all its object's solid colliders, possibly none).
  static std::unique_ptr<PhysicsBody> Build(BodyKind kind, GameObject& owner, Rigidbody* rigidbody, Rigidbody* attached,
                                            std::span<Collider* const> colliders);
  // Mass, gravity, damping, frozen axes and friction from the Rigidbody's fields.
  static void ApplySettings(PhysicsBody& body, const Vec3& gravity);
  static bool SameShape(const Collider::WorldShape& a, const Collider::WorldShape& b);
  // Gives the body's shapes the sizes of its colliders at `scale`, in place: a scale that pulses
  // (a hit's punch) neither rebuilds the body nor allocates. False when a collider changed kind
  // or axis; the body must then be built again.
  static bool Reshape(PhysicsBody& body, const Vec3& scale);

 private:
  static std::unique_ptr<btCollisionShape> MakeShape(const Collider::WorldShape& scaled);
  // Builds `scaled` into the storage of `shape`, which was made by MakeShape for the same kind
  // and axis.
  static void RemakeInPlace(btCollisionShape* shape, const Collider::WorldShape& scaled);
};

}  // namespace engine
