/*
 * Hands the critical damage module to the inherited ApplyPowerUp, which raises it and returns the
 * level reached.
 */
#include "Script/Room/UpgradeTrigger/CriticalDamageUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* CriticalDamageUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getCriticalDamageUpgrade();
}

}  // namespace Vesk::Gameplay
