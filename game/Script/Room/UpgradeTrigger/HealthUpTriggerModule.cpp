/*
 * Points the inherited ApplyPowerUp at the health module, whose level rises by the module's own
 * TriggerLevelUp.
 */
#include "Script/Room/UpgradeTrigger/HealthUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* HealthUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getHealthUpgrade();
}

}  // namespace Vesk::Gameplay
