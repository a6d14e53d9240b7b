/*
 * Adds intHealValue to the player's current health after the shared pickup steps, so 30 health and
 * a value of 25 pass 55 to SetCurrentHealth. With no player or status, only the shared steps run.
 */
#include "Script/Room/UpgradeTrigger/HealTriggerModule.h"

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void HealTriggerModule::Bind(engine::Binder<HealTriggerModule>& b) {
  b.Field(BIND(intHealValue)).Unit(engine::FieldUnit::HealthPoints).Min(0);
}

void HealTriggerModule::TriggerUpgrade() {
  AbstractUpgradeTriggerModule::TriggerUpgrade();
  CharacterController* player = CharacterController::instance.get();
  if (player && player->status)
    player->status->SetCurrentHealth(player->status->fltCurrentHealth + static_cast<float>(intHealValue));
}

}  // namespace Vesk::Gameplay
