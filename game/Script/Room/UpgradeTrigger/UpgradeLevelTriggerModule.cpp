/*
 * Levels the module that the subclass picks from the fighter's upgrades and returns its new level
 * for the HUD.
 */
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

#include "Script/Character/CharacterController.h"
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

int UpgradeLevelTriggerModule::ApplyPowerUp() {
  CharacterController* player = CharacterController::instance.get();
  AbstractUpgradeModule* module = player && player->upgrade ? Module(*player->upgrade) : nullptr;
  // With no fighter, upgrades or module, nothing is levelled and the icon shows no level.
  if (!module) return 0;
  module->TriggerLevelUp();
  return module->intCurrentLevel;
}

}  // namespace Vesk::Gameplay
