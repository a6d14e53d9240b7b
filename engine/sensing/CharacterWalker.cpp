/*
 * Moves a character by setting its rigidbody's velocity from player input. Each FixedUpdate tests
 * for ground, turns the summed input into a direction relative to the camera, sets the horizontal
 * velocity and then handles the jump. The ground test must come before the jump, which depends on
 * its result.
 */
#include "engine/sensing/CharacterWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sensing/WalkerInput.h"

namespace engine {

namespace {
// Unit direction of v on the floor plane, or zero when v is almost vertical and has no usable
// heading.
Vec3 Flat(const Vec3& v) {
  const Vec3 f(v.x, 0.f, v.z);
  const float len = glm::length(f);
  return len > 1e-4f ? f / len : Vec3(0.f);
}

// The walker owns the body's rotation and surface: upright, and sliding along what it meets.
void PrepareBody(Rigidbody& body) {
  body.SetFreezeRotation(true);
  body.friction = 0.f;
  body.canSleep = false;  // input moves it at once, whatever touches it
}
}  // namespace

void CharacterWalker::Bind(Binder<CharacterWalker>& b) {
  using enum FieldUnit;
  b.Field(BIND(movementSpeed)).Unit(WorldUnitsPerSecond).Min(0);
  b.Field(BIND(jumpSpeed)).Unit(WorldUnitsPerSecond).Min(0);
  b.Field(BIND(groundCheckDistance)).Unit(WorldUnits).Min(0);
  b.Field(BIND(groundLayers));
  b.Field(BIND(mobileInput));
  b.Field(BIND(keyboardInput));
  b.Field(BIND(cameraTransform));
  b.Field(BIND(mover));
}

// Takes the assigned body first, then one on this object, and adds a new one only when both are
// absent.
void CharacterWalker::Awake() {
  if (!mover) mover = GetComponent<Rigidbody>();
  if (!mover) mover = &gameObject().AddComponent<Rigidbody>();
  mover->isKinematic = false;
  PrepareBody(*mover);
}

// Both sources add up, so opposite inputs cancel and equal ones can exceed 1; ComputeMoveDirection
// limits the length.
Vec2 CharacterWalker::ReadInput() {
  Vec2 sum{0.f};
  for (WalkerInput* source : {mobileInput.get(), keyboardInput.get()})
    if (source) sum += Vec2(source->GetHorizontalMovementInput(), source->GetVerticalMovementInput());
  return sum;
}

Vec3 CharacterWalker::ComputeMoveDirection(const Vec2& input) const {
  const Transform& basis = cameraTransform ? *cameraTransform : transform();
  Vec3 forward = Flat(basis.forward());
  if (forward == Vec3(0.f)) forward = Flat(basis.up());  // a camera looking straight down
  Vec3 right = Flat(basis.right());
  // With forward along +z this gives +x.
  if (right == Vec3(0.f)) right = glm::cross(kUp, forward);
  Vec3 direction = right * input.x + forward * input.y;
  // Only longer vectors are shortened: (1, 1) comes down to length 1, while a half-tilted 0.5
  // stays and walks at half speed.
  if (glm::length(direction) > 1.f) direction = glm::normalize(direction);
  return direction;
}

void CharacterWalker::ApplyMovement(const Vec3& direction, float speed) {
  // Starts from the current velocity so that y, which holds falling and jumping, survives.
  Vec3 v = mover->velocity();
  v.x = direction.x * speed;
  v.z = direction.z * speed;
  mover->SetVelocity(v);
}

bool CharacterWalker::CheckGround() const {
  // A small ball at the feet: anything solid on the ground layers in it, other than the
  // character itself, is ground.
  const Rigidbody* body = mover.get();
  // The transform's height serves only when the body's object has no live solid collider;
  // otherwise the lowest collider bottom replaces it.
  float feet = transform().position().y;
  bool any = false;
  // The colliders that are switched on are the world's.
  const PhysicsWorld& world = PhysicsWorld::Current();
  for (const auto& component : body->gameObject().components()) {
    const Collider* c = world.LiveCollider(*component);
    if (!c || c->isTrigger) continue;
    const float bottom = c->bounds().min().y;
    feet = any ? std::min(feet, bottom) : bottom;
    any = true;
  }
  const Vec3 p = body->position();
  Physics::OverlapSphere({p.x, feet, p.z}, groundCheckDistance, groundHits_, groundLayers,
                         QueryTriggerInteraction::Ignore);
  for (Collider* c : groundHits_)
    if (c->attachedRigidbody() != body) return true;
  return false;
}

void CharacterWalker::FixedUpdate() {
  if (!mover) {
    moveDirection_ = Vec3(0.f);
    return;
  }
  // Repeated each step, so changes made elsewhere to these settings don't last.
  PrepareBody(*mover);
  grounded_ = CheckGround();
  moveDirection_ = ComputeMoveDirection(ReadInput());
  ApplyMovement(moveDirection_, GetMovementSpeed());
  const bool jump =
      (mobileInput && mobileInput->IsJumpKeyPressed()) || (keyboardInput && keyboardInput->IsJumpKeyPressed());
  // Only y is replaced, so the walking speed just set carries into the jump. Clearing grounded_
  // makes the character read as airborne until the next step's check.
  if (jump && grounded_) {
    Vec3 v = mover->velocity();
    v.y = jumpSpeed;
    mover->SetVelocity(v);
    grounded_ = false;
    OnJump();
  }
}

}  // namespace engine
