#pragma once
// BodyFactory: turns an object's colliders (and Rigidbody) into Bullet objects, and keeps a body's
// Bullet settings in line with its Rigidbody's fields.
#include <memory>
#include <vector>

#include "PhysicsBody.h"

namespace engine {

class BodyFactory {
 public:
  // A body of `kind` carrying `colliders` (the shape of a trigger or a static body is one
  // collider; a Rigidbody's body carries all its object's solid colliders, possibly none).
  static std::unique_ptr<PhysicsBody> Build(BodyKind kind, GameObject& owner, Rigidbody* rigidbody,
                                            Rigidbody* attached, const std::vector<Collider*>& colliders);
  // Mass, gravity, damping, frozen axes and friction from the Rigidbody's fields.
  static void ApplySettings(PhysicsBody& body, const Vec3& gravity);
  static bool SameShape(const Collider::WorldShape& a, const Collider::WorldShape& b);

 private:
  static std::unique_ptr<btCollisionShape> MakeShape(const Collider::WorldShape& scaled);
};

}  // namespace engine
