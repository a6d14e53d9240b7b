/*
 * Measures how far a point lies from a sphere, capsule or box and finds the world box around each.
 * Capsules go through CapsuleSegment in both, so distance and bounds agree on the cap centres.
 */
#include "ShapeOverlap.h"

#include <algorithm>

namespace engine {

namespace {
Vec3 AxisOf(const Quat& rotation, int axis) {
  Vec3 local{0.f};
  local[std::clamp(axis, 0, 2)] = 1.f;
  return rotation * local;
}
}  // namespace

void CapsuleSegment(const Collider::WorldShape& shape, Vec3& a, Vec3& b) {
  const Vec3 d = AxisOf(shape.rotation, shape.axis) * shape.halfSegment;
  a = shape.center - d;
  b = shape.center + d;
}

float DistanceToShape(const Collider::WorldShape& shape, const Vec3& point) {
  using Kind = Collider::WorldShape::Kind;
  switch (shape.kind) {
    case Kind::Sphere:
      return std::max(0.f, glm::length(point - shape.center) - shape.radius);
    case Kind::Capsule: {
      Vec3 a, b;
      CapsuleSegment(shape, a, b);
      const Vec3 ab = b - a;
      const float len2 = glm::dot(ab, ab);
      // Clamping picks the nearest point between the caps: for a (0,0,0), b (0,2,0) and point
      // (3,6,0), 12/4 becomes 1, so the distance is 5 less the radius. A zero-length segment uses
      // a.
      const float t = len2 > 0.f ? std::clamp(glm::dot(point - a, ab) / len2, 0.f, 1.f) : 0.f;
      return std::max(0.f, glm::length(point - (a + ab * t)) - shape.radius);
    }
    case Kind::Box: {
      const Vec3 local = glm::inverse(shape.rotation) * (point - shape.center);
      // In box space, axes within the half extents give zero, so an inside point measures 0.
      const Vec3 outside = glm::max(glm::abs(local) - shape.halfExtents, Vec3(0.f));
      return glm::length(outside);
    }
  }
  return 0.f;
}

Bounds ShapeBounds(const Collider::WorldShape& shape) {
  using Kind = Collider::WorldShape::Kind;
  switch (shape.kind) {
    case Kind::Sphere:
      return {shape.center, Vec3(shape.radius)};
    case Kind::Capsule: {
      Vec3 a, b;
      CapsuleSegment(shape, a, b);
      return {shape.center, glm::abs(b - a) * 0.5f + Vec3(shape.radius)};
    }
    case Kind::Box: {
      const glm::mat3 m = glm::mat3_cast(shape.rotation);
      Vec3 e{0.f};
      // Sums each turned axis's reach: half extents (2,1,1) turned 45° about z reach about 2.12 in
      // x.
      for (int c = 0; c < 3; ++c) e += glm::abs(m[c]) * shape.halfExtents[c];
      return {shape.center, e};
    }
  }
  return {shape.center, Vec3(0.f)};
}

}  // namespace engine
