/*
 * Builds the Bullet object for a set of colliders and later adjusts it without rebuilding where it
 * can. Build scales each collider, makes its shape and joins several under one compound, then
 * creates a rigid body for dynamic and kinematic kinds or a plain collision object for the others.
 * Reshape resizes those shapes at their old addresses and marks the mass as outdated, so
 * ApplySettings must run afterwards to refresh the inertia.
 */
#include "BodyFactory.h"

#include <algorithm>
#include <new>

#include "BulletBlocks.h"
#include "BulletConvert.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToBt;
using Kind = Collider::WorldShape::Kind;

namespace {
constexpr float kMinMass = 1e-4f;  // kilograms; Bullet reads mass 0 as static
// Below these a resting dynamic body starts its two seconds toward sleep.
constexpr float kSleepSpeed = 0.15f;  // world units per second
constexpr float kSleepTurn = 0.2f;    // radians per second

// Bullet multiplies motion per axis by these factors: 0 locks a frozen axis, 1 leaves it free.
btVector3 Frozen(bool x, bool y, bool z) { return {x ? 0.f : 1.f, y ? 0.f : 1.f, z ? 0.f : 1.f}; }
}  // namespace

bool BodyFactory::SameShape(const Collider::WorldShape& a, const Collider::WorldShape& b) {
  return a.kind == b.kind && a.center == b.center && a.halfExtents == b.halfExtents && a.radius == b.radius &&
         a.halfSegment == b.halfSegment && a.axis == b.axis;
}

namespace {
// The thin box's margin: Bullet keeps the margin inside the box.
float BoxMargin(const Vec3& half) { return std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})); }
}  // namespace

// Destroys the shape and constructs a new one at the same address, so the pointers held by the
// compound and the collision object stay valid. The casts must name the exact type MakeShape
// created, so both functions have to choose by kind and axis in the same way.
void BodyFactory::RemakeInPlace(btCollisionShape* shape, const Collider::WorldShape& s) {
  switch (s.kind) {
    case Kind::Sphere: {
      auto* sphere = static_cast<btSphereShape*>(shape);
      sphere->~btSphereShape();
      new (sphere) btSphereShape(std::max(s.radius, 1e-4f));
      return;
    }
    case Kind::Capsule: {
      // Bullet's capsule height is the distance between the cap centres, without the caps: radius
      // 0.5 and half segment 1 give h = 2 and a total length of 3.
      const float r = std::max(s.radius, 1e-4f), h = 2.f * s.halfSegment;
      if (s.axis == 0) {
        auto* c = static_cast<btCapsuleShapeX*>(shape);
        c->~btCapsuleShapeX();
        new (c) btCapsuleShapeX(r, h);
      } else if (s.axis == 2) {
        auto* c = static_cast<btCapsuleShapeZ*>(shape);
        c->~btCapsuleShapeZ();
        new (c) btCapsuleShapeZ(r, h);
      } else {
        auto* c = static_cast<btCapsuleShape*>(shape);
        c->~btCapsuleShape();
        new (c) btCapsuleShape(r, h);
      }
      return;
    }
    case Kind::Box: {
      const Vec3 half = glm::max(s.halfExtents, Vec3(1e-4f));
      auto* box = static_cast<btBoxShape*>(shape);
      box->~btBoxShape();
      new (box) btBoxShape(ToBt(half));
      // The margin is a quarter of the smallest half extent, capped at 0.04: a half extent of 0.02
      // gives 0.005, and from 0.16 upwards the cap applies.
      box->setMargin(BoxMargin(half));
      return;
    }
  }
}

bool BodyFactory::Reshape(PhysicsBody& body, const Vec3& scale) {
  // All colliders are checked before the first is touched, so a false return leaves the body as it
  // was.
  for (const auto& slot : body.slots) {
    const Collider::WorldShape now = slot.collider->ScaledLocalShape(scale);
    if (now.kind != slot.scaled.kind || now.axis != slot.scaled.axis) return false;
  }
  for (std::size_t i = 0; i < body.slots.size(); ++i) {
    ColliderSlot& slot = body.slots[i];
    slot.scaled = slot.collider->ScaledLocalShape(scale);
    RemakeInPlace(slot.shape.get(), slot.scaled);
    if (body.compound)
      body.compound->updateChildTransform(static_cast<int>(i), ToBt(slot.scaled.center, slot.scaled.rotation), false);
    else
      body.SetOffset(slot.scaled);
  }
  // The child transforms were updated with the bounds recalculation turned off; one pass here
  // covers them all.
  if (body.compound) body.compound->recalculateLocalAabb();
  body.lastScale = scale;
  // ApplySettings clamps mass to at least kMinMass, so -1 can never match and forces the
  // recalculation.
  body.builtMass = -1.f;  // the inertia follows the new size at the next ApplySettings
  return true;
}

std::unique_ptr<btCollisionShape> BodyFactory::MakeShape(const Collider::WorldShape& s) {
  switch (s.kind) {
    case Kind::Sphere:
      return std::make_unique<btSphereShape>(std::max(s.radius, 1e-4f));
    case Kind::Capsule: {
      // The lower limit keeps a collider scaled to zero from giving Bullet a shape without size.
      const float r = std::max(s.radius, 1e-4f), h = 2.f * s.halfSegment;
      if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
      if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
      return std::make_unique<btCapsuleShape>(r, h);
    }
    case Kind::Box: {
      const Vec3 half = glm::max(s.halfExtents, Vec3(1e-4f));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps the margin inside the box; a thin box needs a thinner margin.
      box->setMargin(BoxMargin(half));
      return box;
    }
  }
  return nullptr;
}

// Dynamic bodies need a non-null rigidbody, since its mass and canSleep are read here. The number
// of colliders picks the shape: several go into a compound, one is used directly with its offset
// given to the body, and none leaves a small placeholder sphere.
std::unique_ptr<PhysicsBody> BodyFactory::Build(BodyKind kind, GameObject& owner, Rigidbody* rigidbody,
                                                Rigidbody* attached, std::span<Collider* const> colliders) {
  // Until Build returns, whatever BulletBlocks allocates on this thread comes from the blocks kept
  // for bodies.
  const BulletBlocks::BodyScope scope;
  auto body = std::make_unique<PhysicsBody>();
  body->kind = kind;
  body->owner = &owner;
  body->rigidbody = rigidbody;
  body->attached = attached;
  body->layer = owner.layer();
  const Transform& t = owner.transform();
  body->lastPosition = t.position();
  body->lastRotation = t.rotation();
  body->lastScale = t.lossyScale();

  if (colliders.size() > 1)
    body->compound = std::make_unique<btCompoundShape>(false, static_cast<int>(colliders.size()));
  for (Collider* c : colliders) {
    ColliderSlot slot;
    slot.collider = c;
    slot.scaled = c->ScaledLocalShape(body->lastScale);
    slot.shape = MakeShape(slot.scaled);
    if (body->compound)
      body->compound->addChildShape(ToBt(slot.scaled.center, slot.scaled.rotation), slot.shape.get());
    else
      body->SetOffset(slot.scaled);
    // The compound holds only a raw pointer to the shape. Moving the slot moves ownership, not the
    // shape itself, so that pointer stays good.
    body->slots.push_back(std::move(slot));
  }
  btCollisionShape* shape = body->compound ? body->compound.get() : nullptr;
  if (colliders.size() == 1) shape = body->slots.front().shape.get();
  if (colliders.empty()) {
    // A body without solid colliders still falls and carries its triggers; it touches nothing.
    body->placeholder = std::make_unique<btSphereShape>(0.05f);
    shape = body->placeholder.get();
  }
  const btTransform pose = body->ObjectPose(body->lastPosition, body->lastRotation);

  if (kind == BodyKind::Dynamic || kind == BodyKind::Kinematic) {
    const bool dynamic = kind == BodyKind::Dynamic;
    // Bullet takes mass 0 as immovable, which is right for a kinematic body; a dynamic one set to
    // 0 gets kMinMass and still moves.
    const float mass = dynamic ? std::max(rigidbody->mass, kMinMass) : 0.f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) shape->calculateLocalInertia(mass, inertia);
    if (!dynamic) {
      body->motion = std::make_unique<KinematicMotionState>();
      // btRigidBody asks its motion state for the start pose while being constructed, so the pose
      // must be stored first. Dynamic bodies have no motion state and take m_startWorldTransform
      // instead.
      body->motion->pose = pose;
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, body->motion.get(), shape, inertia);
    info.m_startWorldTransform = pose;
    auto rigid = std::make_unique<btRigidBody>(info);
    // Without this flag, adding the body to a world would overwrite its own gravity, which
    // ApplySettings sets per body.
    rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (!dynamic) rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid->setSleepingThresholds(kSleepSpeed, kSleepTurn);
    body->builtMass = mass;
    body->object = std::move(rigid);
  } else {
    body->object = std::make_unique<btCollisionObject>();
    body->object->setCollisionShape(shape);
    body->object->setWorldTransform(pose);
    // Triggers report overlaps but push nothing, because they have no contact response.
    body->object->setCollisionFlags(kind == BodyKind::Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                                                    btCollisionObject::CF_KINEMATIC_OBJECT
                                                              : btCollisionObject::CF_STATIC_OBJECT);
  }
  // Only dynamic bodies sleep; the others move by code (or not at all) and must meet sleepers.
  const bool sleeps = kind == BodyKind::Dynamic && rigidbody->canSleep;
  body->object->setActivationState(sleeps ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  // Leads from a Bullet object back to its PhysicsBody. The address is that of the heap object, so
  // it survives the return of the unique_ptr.
  body->object->setUserPointer(body.get());
  return body;
}

// Does nothing for bodies that aren't dynamic. It can be called repeatedly: inertia is recomputed
// only when the mass differs from builtMass, while the other settings are written each time.
void BodyFactory::ApplySettings(PhysicsBody& body, const Vec3& gravity) {
  btRigidBody* rigid = body.rigid();
  const Rigidbody* rb = body.rigidbody;
  if (!rigid || !rb || !body.dynamic()) return;
  const float mass = std::max(rb->mass, kMinMass);
  if (mass != body.builtMass) {  // or the shapes changed size
    btVector3 inertia(0, 0, 0);
    rigid->getCollisionShape()->calculateLocalInertia(mass, inertia);
    rigid->setMassProps(mass, inertia);
    // The world-space inertia is derived from the local one just set, so it has to be refreshed as
    // well.
    rigid->updateInertiaTensor();
    body.builtMass = mass;
  }
  rigid->setGravity(rb->useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
  // Bullet's damping is a fraction of velocity lost per second, so drag above 1 counts as 1.
  rigid->setDamping(std::clamp(rb->drag, 0.f, 1.f), std::clamp(rb->angularDrag, 0.f, 1.f));
  const btVector3 linear = Frozen(rb->freezePositionX, rb->freezePositionY, rb->freezePositionZ);
  const btVector3 angular = Frozen(rb->freezeRotationX, rb->freezeRotationY, rb->freezeRotationZ);
  rigid->setLinearFactor(linear);
  rigid->setAngularFactor(angular);
  // The factors only scale what the solver adds; a velocity set by code must obey them too.
  rigid->setLinearVelocity(rigid->getLinearVelocity() * linear);
  rigid->setAngularVelocity(rigid->getAngularVelocity() * angular);
  rigid->setFriction(rb->friction);
  // The state is changed only when canSleep disagrees with it, so a sleeping body isn't woken by
  // each call. The forced variant is needed because setActivationState refuses to leave
  // DISABLE_DEACTIVATION.
  const bool kept = rigid->getActivationState() == DISABLE_DEACTIVATION;
  if (kept && rb->canSleep) rigid->forceActivationState(ACTIVE_TAG);
  if (!kept && !rb->canSleep) rigid->forceActivationState(DISABLE_DEACTIVATION);
}

}  // namespace engine
