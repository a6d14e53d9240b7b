/*
 * Registers the ball's editable radius and builds its shape for a given world scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace engine {

void SphereCollider::Bind(Binder<SphereCollider>& b) {
  using enum FieldUnit;
  b.Field(BIND(radius)).Unit(WorldUnits).Min(0);
}

Collider::WorldShape SphereCollider::ScaledLocalShape(const Vec3& worldScale) const {
  const Vec3 a = glm::abs(worldScale);
  WorldShape s;
  s.kind = WorldShape::Kind::Sphere;
  s.center = center * worldScale;
  // The largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
  s.radius = std::abs(radius) * std::max({a.x, a.y, a.z});
  return s;
}

}  // namespace engine
