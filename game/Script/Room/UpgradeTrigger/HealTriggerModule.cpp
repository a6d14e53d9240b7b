/*
 * Adds the pickup's health points to the fighter's current health, or does nothing if the fighter
 * or its status is absent.
 */
#include "Script/Room/UpgradeTrigger/HealTriggerModule.h"

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void HealTriggerModule::Bind(engine::Binder<HealTriggerModule>& b) {
  b.Field(BIND(intHealValue)).Unit(engine::FieldUnit::HealthPoints).Min(0);
}

int HealTriggerModule::ApplyPowerUp() {
  CharacterController* player = CharacterController::instance.get();
  // The plain sum is passed, 80 + 30 as 110: no cap is applied here.
  if (player && player->status)
    player->status->SetCurrentHealth(player->status->fltCurrentHealth + static_cast<float>(intHealValue));
  return 0;
}

}  // namespace Vesk::Gameplay
