/*
 * Gives the base class the million punch module to level, taken from the fighter's upgrades at
 * pickup time.
 */
#include "Script/Room/UpgradeTrigger/MillionPunchTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* MillionPunchTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getMillionPunchUpgrade();
}

}  // namespace Vesk::Gameplay
