#pragma once
// Collision: what OnCollisionEnter tells a component about the body it touched.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vec3 point{0.f};         // world position, between the two surfaces
  Vec3 normal{0.f};        // unit, from the other collider toward the receiver's collider
  float separation = 0.f;  // world units; negative while the surfaces overlap
};

struct Collision {
  Ref<Collider> collider;      // the other collider
  Ref<GameObject> gameObject;  // the other collider's object
  Ref<Rigidbody> rigidbody;    // the other collider's body; null for a static collider
  // Deepest contact first; there is always at least one.
  std::vector<ContactPoint> contacts;
  // Velocity of the receiver minus the other's, just before they met (world units per second).
  Vec3 relativeVelocity{0.f};

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

}  // namespace engine
