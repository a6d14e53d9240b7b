#pragma once
// PhysicsBody: one Bullet collision object and the colliders whose shapes it carries. A Rigidbody's
// object gets one body holding all its solid colliders; every trigger and every solid collider
// without a body of its own gets a body to itself. A body of one collider carries that collider's
// shape itself, placed by `offset` (its centre and turn on the object); only a body of several
// carries a compound of them, whose pairs cost Bullet far more.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "BulletBlocks.h"
#include "BulletConvert.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

class GameObject;
class Rigidbody;

enum class BodyKind { Dynamic, Kinematic, Static, Trigger };

struct ColliderSlot {
  Collider* collider = nullptr;
  Collider::WorldShape scaled;  // the shape as built, relative to the body's pose
  std::unique_ptr<btCollisionShape> shape;
};

// Feeds a kinematic body the pose its transform asks for; Bullet derives its velocity from it.
struct KinematicMotionState final : btMotionState {
  BT_DECLARE_ALIGNED_ALLOCATOR();
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& out) const override { out = pose; }
  void setWorldTransform(const btTransform&) override {}
};

// Its memory, and that of its slots, comes from BulletBlocks with the Bullet objects it owns.
struct PhysicsBody {
  BT_DECLARE_ALIGNED_ALLOCATOR();
  BodyKind kind = BodyKind::Static;
  GameObject* owner = nullptr;     // the object whose transform the body follows
  Rigidbody* rigidbody = nullptr;  // Dynamic and Kinematic only
  Rigidbody* attached = nullptr;   // the body these colliders move with (filters self-contact)
  std::vector<ColliderSlot, BulletBlockAllocator<ColliderSlot>> slots;
  std::unique_ptr<btCompoundShape> compound;        // bodies of several colliders only
  btTransform offset = btTransform::getIdentity();  // the Bullet object's pose on the owner's
  bool hasOffset = false;
  std::unique_ptr<btCollisionShape> placeholder;  // a body with no solid collider
  std::unique_ptr<KinematicMotionState> motion;
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for Dynamic and Kinematic
  int layer = 0;
  Vec3 lastPosition{0.f};  // the pose last pushed in or written back
  Quat lastRotation{1.f, 0.f, 0.f, 0.f};
  Vec3 lastScale{1.f};
  float builtMass = -1.f;
  bool movedThisStep = true;  // moved or reshaped by code since the last step (a new body counts)
  Vec3 velocityBeforeStep{0.f};
  // Kept in the broadphase, touching and found by nothing, while its collider is off: switching
  // a trigger on again (a punch's fist) then allocates nothing.
  bool parked = false;
  // Its place in the world's LayerIndex: the layer it is listed under (-1: not listed) and the slot.
  int indexedLayer = -1;
  std::size_t layerSlot = 0;

  bool dynamic() const { return kind == BodyKind::Dynamic; }
  // The Bullet object's pose for an owner at (p, q), and the owner's pose for the object's now.
  btTransform ObjectPose(const Vec3& p, const Quat& q) const {
    const btTransform t = bullet::ToBt(p, q);
    return hasOffset ? t * offset : t;
  }
  btTransform OwnerPose() const {
    const btTransform& w = object->getWorldTransform();
    return hasOffset ? w * offset.inverse() : w;
  }
  void SetOffset(const Collider::WorldShape& scaled) {
    offset = bullet::ToBt(scaled.center, scaled.rotation);
    hasOffset = scaled.center != Vec3(0.f) || scaled.rotation != Quat(1.f, 0.f, 0.f, 0.f);
  }
  bool trigger() const { return kind == BodyKind::Trigger; }
  btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
  // The collider of a contact's child shape index (the first one when the index is unknown).
  Collider* ColliderAt(int childIndex) const {
    if (slots.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(slots.size())) return slots.front().collider;
    return slots[static_cast<std::size_t>(childIndex)].collider;
  }
};

}  // namespace engine
