#include "Script/Character/CharacterMovementController.h"

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Input/CharacterMobileJoystickInput.h"
#include "Script/Manager/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace Vesk::Gameplay {

namespace {
constexpr float kWalkingInput = 0.1f;  // input length below which the character stands
}

void CharacterMovementController::Bind(engine::Binder<CharacterMovementController>& b) {
  b.Field(BIND(mobileInput));
  b.Field(BIND(keyboardInput));
  b.Field(BIND(animator));
  b.Field(BIND(strMoveBoolName));
}

void CharacterMovementController::Awake() {
  status = GetComponentInParent<CharacterStatusModule>(true);
  if (status) movementSpeed = status->fltMoveSpeed;
  engine::CharacterWalker::Awake();
}

void CharacterMovementController::Start() {
  if (!mover) mover = GetComponent<engine::Rigidbody>();
  engine::CharacterWalker::mobileInput = mobileInput.get();
  engine::CharacterWalker::keyboardInput = keyboardInput.get();
}

void CharacterMovementController::Update() {
  if (status) movementSpeed = status->fltMoveSpeed;
  if (animator && !strMoveBoolName.empty())
    animator->SetBool(strMoveBoolName, glm::length(GetMoveDirection()) > kWalkingInput);
}

engine::Vec2 CharacterMovementController::ReadInput() {
  const Vesk::GameManager* manager = Vesk::GameManager::instance.get();
  const bool playing = manager && manager->isGamePlay;
  if (!playing || (status && status->isDead)) return engine::Vec2(0.f);
  return engine::CharacterWalker::ReadInput();
}

float CharacterMovementController::GetMovementSpeed() const {
  // Read live so that a speed change (an upgrade, a skill's rush or dizziness) reaches the
  // physics step that follows it, not one frame later.
  return status ? status->fltMoveSpeed : movementSpeed;
}

}  // namespace Vesk::Gameplay
