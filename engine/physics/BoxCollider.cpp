#include "engine/physics/BoxCollider.h"

namespace engine {

Collider::WorldShape BoxCollider::ScaledLocalShape(const Vec3& worldScale) const {
  WorldShape s;
  s.kind = WorldShape::Kind::Box;
  s.center = center * worldScale;
  s.halfExtents = glm::abs(size * worldScale) * 0.5f;
  return s;
}

}  // namespace engine
