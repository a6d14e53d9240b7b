#pragma once
// Collider: a shape on an object that takes part in the physics world while it is enabled and its
// object is active. A collider on an object with a Rigidbody moves with that body; any other
// collider is static and follows its transform whenever code moves it (checked every fixed step).
// A trigger pushes nothing: it reports OnTriggerEnter / OnTriggerExit to the components of both
// objects instead. Disabling a collider or deactivating its object ends its contacts silently:
// no exit is sent, and a collider that comes back while still overlapping enters again.
//
// Contact rules: a pair is reported when the layer matrix lets the two layers collide, they do not
// belong to the same Rigidbody, and at least one of them is a trigger or moves with a non-kinematic
// body (two static solids, or a kinematic body against a static solid, never touch).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
  RUMBLE_TYPE(Collider, Component)

 public:
  // A shape in world space after the object's world scale (world units).
  struct WorldShape {
    enum class Kind { Box, Sphere, Capsule } kind = Kind::Box;
    Vec3 center{0.f};  // centre, in world space
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 halfExtents{0.f};    // box
    float radius = 0.f;       // sphere, capsule
    float halfSegment = 0.f;  // capsule: half the distance between the two cap centres
    int axis = 1;             // capsule: 0 = X, 1 = Y, 2 = Z of `rotation`
  };

  bool isTrigger = false;
  Vec3 center{0.f};  // local offset of the shape, object units (scaled by the world scale)

  // The Rigidbody this collider moves with: the nearest one on its object or an ancestor.
  Rigidbody* attachedRigidbody() const;
  // The world-space box around the shape as it stands now.
  Bounds bounds() const;
  // The shape in world space, from the object's current world pose and scale.
  WorldShape worldShape() const;
  // The shape relative to the object's position and rotation, with the world scale applied.
  virtual WorldShape ScaledLocalShape(const Vec3& worldScale) const = 0;

  void Prepare() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
