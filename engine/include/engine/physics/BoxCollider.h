#pragma once
// BoxCollider: a box around `center`, `size` across (object units, scaled by the world scale).
#include "engine/core/TypeDecl.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  RUMBLE_TYPE(BoxCollider, Collider)

 public:
  Vec3 size{1.f};  // full size on each local axis, object units

  WorldShape ScaledLocalShape(const Vec3& worldScale) const override;
};

}  // namespace engine
