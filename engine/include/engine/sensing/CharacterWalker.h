#pragma once
// CharacterWalker: moves a character over the ground from its input sources.
//
// Every fixed step it adds up the horizontal and vertical input of `mobileInput` and
// `keyboardInput` (a missing source counts 0), turns the sum into a direction on the ground plane
// (relative to `cameraTransform`'s flattened forward and right, or to the character's own when
// there is no camera), caps its length at 1, and gives the body that horizontal velocity times
// GetMovementSpeed(). Zero input stops the character at once.
//
// The body is a dynamic Rigidbody (`mover`; found on the object, or added, when the walker wakes)
// with every rotation frozen and no surface friction, so walls stop it and it slides along them.
// Code that makes the body kinematic (a dash, a knock-down) takes it over: the walker's velocity
// has no effect on a kinematic body.
// Gravity is the body's own (`useGravity`, the world's 9.81 down); the walker keeps the vertical
// velocity the simulation gives it, checks the ground under its feet each step and jumps (at
// `jumpSpeed`) only from the ground.
//
// Subclasses override GetMovementSpeed to take the speed from elsewhere (character statistics),
// and the protected steps to change how input becomes motion.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeDecl.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sensing/WalkerInput.h"

namespace engine {

class CharacterWalker : public Component {
  RUMBLE_TYPE(CharacterWalker, Component)

 public:
  float movementSpeed = 5.f;          // world units per second at full input
  float jumpSpeed = 5.f;              // world units per second, upward, when jumping
  float groundCheckDistance = 0.15f;  // world units below the body's lowest point that count as ground
  LayerMask groundLayers;             // what counts as ground (every layer by default)
  Ref<WalkerInput> mobileInput;
  Ref<WalkerInput> keyboardInput;
  Ref<Transform> cameraTransform;  // null: move relative to the character itself
  Ref<Rigidbody> mover;            // the body that is moved

  virtual float GetMovementSpeed() const { return movementSpeed; }
  // The direction of the last fixed step, on the ground plane, length 0 to 1.
  Vec3 GetMoveDirection() const { return moveDirection_; }
  bool isGrounded() const { return grounded_; }

  void Awake() override;
  void FixedUpdate() override;

 protected:
  // The summed input of both sources: x horizontal, y vertical.
  virtual Vec2 ReadInput();
  // Input to a ground-plane direction of length at most 1.
  virtual Vec3 ComputeMoveDirection(const Vec2& input) const;
  // Gives the body its velocity for this step.
  virtual void ApplyMovement(const Vec3& direction, float speed);
  // Whether the body stands on something; called once per fixed step before moving.
  virtual bool CheckGround() const;
  // Called when a jump starts.
  virtual void OnJump() {}

 private:
  Vec3 moveDirection_{0.f};
  bool grounded_ = false;
  mutable std::vector<Collider*> groundHits_;  // kept between steps, so that the check allocates nothing
};

}  // namespace engine
