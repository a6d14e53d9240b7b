#pragma once
// SphereCollider: a ball around `center`. A non-uniform world scale takes its largest axis.
#include "engine/core/TypeDecl.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  RUMBLE_TYPE(SphereCollider, Collider)

 public:
  float radius = 0.5f;  // object units

  WorldShape ScaledLocalShape(const Vec3& worldScale) const override;
};

}  // namespace engine
