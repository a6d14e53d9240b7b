/*
 * Returns the regeneration module for the base class to level; a null would make it report level
 * 0.
 */
#include "Script/Room/UpgradeTrigger/RegenerationTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* RegenerationTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getRegenerationUpgrade();
}

}  // namespace Vesk::Gameplay
