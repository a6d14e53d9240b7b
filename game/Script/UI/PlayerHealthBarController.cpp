/*
 * Adds a health number to the small health bar: Start takes the player's status, and each Update
 * writes its current health before the base class refreshes the bar.
 */
#include "Script/UI/PlayerHealthBarController.h"

#include <cmath>
#include <string>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace Vesk::Gameplay {

void PlayerHealthBarController::Bind(engine::Binder<PlayerHealthBarController>& b) { b.Field(BIND(txtHealth)); }

void PlayerHealthBarController::Start() {
  // Without a player controller at this moment status is left as it was.
  if (CharacterController::instance) status = CharacterController::instance->status.get();
}

void PlayerHealthBarController::Update() {
  if (txtHealth && status) txtHealth->SetText(FormatHealth(status->fltCurrentHealth));
  MiniHealthBarController::Update();
}

// 99.5 gives "100" and 0.4 gives "0", so a little remaining health can read as zero.
std::string PlayerHealthBarController::FormatHealth(float health) {
  // A whole number, halves rounded away from zero.
  return std::to_string(static_cast<long long>(std::llround(health)));
}

}  // namespace Vesk::Gameplay
