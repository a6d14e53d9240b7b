#pragma once
// CapsuleCollider: a capsule around `center` along one local axis. `height` is the full length,
// caps included; a height below twice the radius makes it a ball. The radius scales with the
// larger of the two other axes of the world scale, the height with the capsule's own axis.
#include "engine/core/TypeDecl.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  RUMBLE_TYPE(CapsuleCollider, Collider)

 public:
  float radius = 0.5f;  // object units
  float height = 2.f;   // object units, end to end
  int direction = 1;    // 0 = X, 1 = Y, 2 = Z

  WorldShape ScaledLocalShape(const Vec3& worldScale) const override;
};

}  // namespace engine
