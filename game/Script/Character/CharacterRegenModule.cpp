/*
 * Counts fltTimer down each frame and, once it has run out, adds one step of healing to the status
 * module that Awake found.
 */
#include "Script/Character/CharacterRegenModule.h"

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void CharacterRegenModule::Bind(engine::Binder<CharacterRegenModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltTimer)).Unit(Seconds).Min(0);
}

void CharacterRegenModule::Awake() { statusModule = GetComponentInParent<CharacterStatusModule>(); }

void CharacterRegenModule::Update() {
  RUMBLE_CHECK(statusModule);  // found at creation among the ancestors
  if (statusModule->isDead) return;
  // Regeneration ends once the level's end room is done.
  if (CharacterController::instance && CharacterController::instance->isRoomComplete) return;
  // The frame that brings the timer to zero or below still returns, so healing waits for the next
  // update and any overshoot is dropped.
  if (fltTimer > 0.f) {
    fltTimer -= engine::Time::deltaTime();
    return;
  }
  statusModule->SetCurrentHealth(statusModule->fltCurrentHealth + statusModule->fltRegeneration);
  fltTimer = 1.f;
}

}  // namespace Vesk::Gameplay
