/*
 * Keeps a body's settings and motion state, and passes them to its Bullet body while one is
 * attached. Reads prefer the live body and fall back to stored values, so the component also works
 * before the world has built anything. Velocity changes and SetPosition take effect at once, while
 * continuous forces and move targets are only stored here. Enabling and disabling join and leave
 * the physics world.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "BulletConvert.h"
#include "PhysicsBody.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::ToBt;
using bullet::ToVec;

namespace {
// Null without a body or when it is not dynamic, which sends callers to their stored values.
btRigidBody* Dynamic(PhysicsBody* body) { return body && body->dynamic() ? body->rigid() : nullptr; }
}  // namespace

void Rigidbody::Bind(Binder<Rigidbody>& b) {
  b.Field(BIND(mass)).Min(0);
  b.Field(BIND(drag)).Min(0);
  b.Field(BIND(angularDrag)).Min(0);
  b.Field(BIND(useGravity));
  b.Field(BIND(isKinematic));
  b.Field(BIND(freezePositionX));
  b.Field(BIND(freezePositionY));
  b.Field(BIND(freezePositionZ));
  b.Field(BIND(freezeRotationX));
  b.Field(BIND(freezeRotationY));
  b.Field(BIND(freezeRotationZ));
}

// A waiting MovePosition target wins over the body's pose, so code reads back what it just asked
// for.
Vec3 Rigidbody::position() const {
  if (body_ && !hasMoveTarget_) return ToVec(body_->OwnerPose().getOrigin());
  return hasMoveTarget_ ? moveTarget_ : transform().position();
}

Quat Rigidbody::rotation() const {
  if (body_ && !hasRotateTarget_) return bullet::ToQuat(body_->OwnerPose().getRotation());
  return hasRotateTarget_ ? rotateTarget_ : transform().rotation();
}

// Teleports at once and drops a waiting move target, which would otherwise still be reported by
// position().
void Rigidbody::SetPosition(const Vec3& p) {
  hasMoveTarget_ = false;
  transform().SetPosition(p);
  if (!body_) return;
  // The body keeps its rotation; the next step sees no code move to repeat.
  btTransform owner = body_->OwnerPose();
  owner.setOrigin(ToBt(p));
  const btTransform pose = body_->hasOffset ? owner * body_->offset : owner;
  body_->object->setWorldTransform(pose);
  // Bullet derives motion from the interpolation pose too, so leaving it behind would make the
  // jump look like movement.
  body_->object->setInterpolationWorldTransform(pose);
  if (body_->motion) body_->motion->pose = pose;
  body_->lastPosition = transform().position();
  WakeUp();
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* r = Dynamic(body_)) return ToVec(r->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
  velocity_ = v;
  if (btRigidBody* r = Dynamic(body_)) {
    // Setting zero velocity leaves a sleeping body asleep.
    if (v != Vec3(0.f)) r->activate();
    r->setLinearVelocity(ToBt(v));
  }
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* r = Dynamic(body_);
  return r && r->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (btRigidBody* r = Dynamic(body_)) r->activate();
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* r = Dynamic(body_)) return ToVec(r->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  angularVelocity_ = w;
  if (btRigidBody* r = Dynamic(body_)) {
    if (w != Vec3(0.f)) r->activate();
    r->setAngularVelocity(ToBt(w));
  }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (isKinematic) return;
  switch (mode) {
    case ForceMode::Force:
      pendingForce_ += force;
      break;
    case ForceMode::Acceleration:
      pendingAcceleration_ += force;
      break;
    case ForceMode::Impulse:
      // An impulse of 10 on mass 2 adds 5 to the velocity. Mass may be 0, hence the floor on the
      // divisor.
      SetVelocity(velocity() + force / std::max(mass, 1e-4f));
      break;
    case ForceMode::VelocityChange:
      SetVelocity(velocity() + force);
      break;
  }
}

void Rigidbody::MovePosition(const Vec3& p) {
  moveTarget_ = p;
  hasMoveTarget_ = true;
}

void Rigidbody::MoveRotation(const Quat& q) {
  rotateTarget_ = glm::normalize(q);
  hasRotateTarget_ = true;
}

void Rigidbody::Prepare() { PhysicsWorld::Current().Prepare(*this); }

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() {
  // Without a world there is nothing to leave.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

}  // namespace engine
