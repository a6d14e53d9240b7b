/*
 * Works out a capsule as a half segment along one axis plus a radius, both taken from the
 * transform's scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace engine {

void CapsuleCollider::Bind(Binder<CapsuleCollider>& b) {
  using enum FieldUnit;
  b.Field(BIND(radius)).Min(0);
  b.Field(BIND(height)).Min(0);
  b.Field(BIND(direction)).Range(0, 2);
}

Collider::WorldShape CapsuleCollider::ScaledLocalShape(const Vec3& worldScale) const {
  const int axis = std::clamp(direction, 0, 2);
  const Vec3 a = glm::abs(worldScale);
  WorldShape s;
  s.kind = WorldShape::Kind::Capsule;
  s.axis = axis;
  s.center = center * worldScale;
  s.radius = std::abs(radius) * std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
  // Height includes the round ends: height 2 and radius 0.5 at scale 1 leave 0.5, while height 0.8
  // is clamped to 0, a sphere.
  s.halfSegment = std::max(0.f, std::abs(height) * a[axis] * 0.5f - s.radius);
  return s;
}

}  // namespace engine
