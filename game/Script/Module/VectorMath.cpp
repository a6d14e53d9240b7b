/*
 * Turns one vector toward another, limiting direction and length separately: the unit direction is
 * rotated about an axis, then scaled by the stepped length.
 */
#include "Script/Module/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace Vesk::Module {

namespace {
constexpr float kEpsilon = 1e-6f;

// Any unit vector at right angles to `v` (a unit vector).
engine::Vec3 Orthogonal(const engine::Vec3& v) {
  // The helper axis must not be nearly parallel to v, or the cross product would shrink toward
  // zero and could not be normalized.
  engine::Vec3 other = std::abs(v.x) < 0.9f ? engine::kRight : engine::kUp;
  return glm::normalize(glm::cross(v, other));
}
}  // namespace

engine::Vec3 RotateTowards(const engine::Vec3& current, const engine::Vec3& target, float maxRadiansDelta,
                           float maxMagnitudeDelta) {
  float currentLength = glm::length(current);
  float targetLength = glm::length(target);
  if (currentLength < kEpsilon || targetLength < kEpsilon)
    return engine::MoveTowards(current, target, maxMagnitudeDelta);

  engine::Vec3 from = current / currentLength;
  engine::Vec3 to = target / targetLength;
  // Rounding can push the dot product slightly past 1, where acos gives NaN.
  float angle = std::acos(std::clamp(glm::dot(from, to), -1.f, 1.f));
  engine::Vec3 direction = to;
  if (angle > kEpsilon && maxRadiansDelta < angle) {
    engine::Vec3 axis = glm::cross(from, to);
    // Opposite vectors have an angle of pi but no usable cross product, so any perpendicular axis
    // serves.
    axis = glm::length(axis) > kEpsilon ? glm::normalize(axis) : Orthogonal(from);
    direction = glm::angleAxis(maxRadiansDelta, axis) * from;
  }
  float length = engine::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
  return direction * length;
}

}  // namespace Vesk::Module
