/*
 * Supplies the evasion module to the inherited ApplyPowerUp, which calls this once for each pickup
 * taken.
 */
#include "Script/Room/UpgradeTrigger/EvasionUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* EvasionUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getEvasionUpgrade();
}

}  // namespace Vesk::Gameplay
