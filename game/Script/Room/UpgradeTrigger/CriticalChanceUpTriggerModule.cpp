/*
 * Names the critical chance module as the one the inherited ApplyPowerUp levels when this pickup
 * is taken.
 */
#include "Script/Room/UpgradeTrigger/CriticalChanceUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* CriticalChanceUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getCriticalChanceUpgrade();
}

}  // namespace Vesk::Gameplay
