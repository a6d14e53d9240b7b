/*
 * Exposes a box collider's size for binding and turns it into a scaled shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void BoxCollider::Bind(Binder<BoxCollider>& b) { b.Field(BIND(size)).Unit(FieldUnit::WorldUnits).Min(0); }

Collider::WorldShape BoxCollider::ScaledLocalShape(const Vec3& worldScale) const {
  WorldShape s;
  s.kind = WorldShape::Kind::Box;
  s.center = center * worldScale;
  // Mirrored scales still give positive extents: size 2 at scale -3 becomes 3.
  s.halfExtents = glm::abs(size * worldScale) * 0.5f;
  return s;
}

}  // namespace engine
