#pragma once
// Exact ball tests against the collider shapes, for overlap queries and sensors (cheaper than a
// Bullet contact test for the three primitive shapes).
#include "engine/physics/Collider.h"

namespace engine {

// The distance from `point` to the shape's surface; 0 when the point is inside (world units).
float DistanceToShape(const Collider::WorldShape& shape, const Vec3& point);
inline bool SphereOverlaps(const Collider::WorldShape& shape, const Vec3& center, float radius) {
  return DistanceToShape(shape, center) <= radius;
}
// The shape's world box.
Bounds ShapeBounds(const Collider::WorldShape& shape);
// The capsule's cap centres.
void CapsuleSegment(const Collider::WorldShape& shape, Vec3& a, Vec3& b);

}  // namespace engine
