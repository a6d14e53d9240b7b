#pragma once
// Rigidbody: makes its object a body of the physics world. The non-trigger colliders on the same
// object form its shape. A dynamic body falls, is pushed and writes its pose back to the transform
// after each fixed step; a kinematic body follows its transform (or MovePosition) and pushes
// dynamic bodies without being pushed. Moving the transform of a dynamic body by code teleports it
// at the next fixed step, keeping its velocity.
//
// The fields may be changed at any time; they reach the simulation at the next fixed step.
// Velocity changes (SetVelocity, impulses, velocity changes) take effect at once, using the mass
// as it is when they are made, so setting `mass` and then pushing gives the push for the new mass.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class PhysicsWorldImpl;
struct PhysicsBody;

enum class ForceMode {
  Force,           // newtons, spread over the next fixed step (depends on mass)
  Acceleration,    // world units per second², over the next fixed step (ignores mass)
  Impulse,         // newton-seconds, at once (depends on mass)
  VelocityChange,  // world units per second, at once (ignores mass)
};

class Rigidbody : public Component {
  RUMBLE_TYPE(Rigidbody, Component)

 public:
  float mass = 1.f;           // kilograms
  float drag = 0.f;           // share of the linear velocity lost per second
  float angularDrag = 0.05f;  // share of the angular velocity lost per second
  bool useGravity = true;
  bool isKinematic = false;
  bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
  bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;

  // Freezes (or frees) the rotation about every axis.
  void SetFreezeRotation(bool freeze) { freezeRotationX = freezeRotationY = freezeRotationZ = freeze; }
  bool freezeRotation() const { return freezeRotationX && freezeRotationY && freezeRotationZ; }

  Vec3 position() const;  // world position of the body
  Quat rotation() const;
  // Places the body (and its transform) at once, keeping its velocity: no sweep, nothing pushed.
  void SetPosition(const Vec3& position);
  Vec3 velocity() const;  // world units per second
  void SetVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second about each world axis
  void SetAngularVelocity(const Vec3& w);

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Moves the body to `position` at the next fixed step. A kinematic body sweeps there and pushes
  // what stands in the way; a dynamic body is placed there.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  // Contact friction of the body's surfaces (0 slides freely). Not a designer setting.
  float friction = 0.5f;
  // A dynamic body that has rested for two seconds sleeps: the world skips it until a contact,
  // a force, a velocity or a move by code wakes it. A body that must answer input at once (the
  // player's) is kept awake. Not a designer setting.
  bool canSleep = true;
  bool IsSleeping() const;
  void WakeUp();

  void Prepare() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorldImpl;
  PhysicsBody* body_ = nullptr;  // set while the body is in the world
  Vec3 velocity_{0.f};           // kept while the body is out of the world
  Vec3 angularVelocity_{0.f};
  Vec3 pendingForce_{0.f};         // newtons, applied at the next step
  Vec3 pendingAcceleration_{0.f};  // world units per second², applied at the next step
  bool hasMoveTarget_ = false, hasRotateTarget_ = false;
  Vec3 moveTarget_{0.f};
  Quat rotateTarget_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
