/*
 * Fetches the wheel punch module on which the inherited ApplyPowerUp then calls TriggerLevelUp.
 */
#include "Script/Room/UpgradeTrigger/WheelPunchTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* WheelPunchTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getWheelPunchUpgrade();
}

}  // namespace Vesk::Gameplay
