#include "Script/Character/CharacterMovementController.h"

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Input/CharacterMobileJoystickInput.h"
#include "Script/Manager/GameManager.h"
#include "engine/physics/Rigidbody.h"

namespace Vesk::Gameplay {

void CharacterMovementController::Awake() {
  if (!status) status = GetComponentInParent<CharacterStatusModule>(true);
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
