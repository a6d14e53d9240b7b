/*
 * Selects the double attack module for the base class to level; a null here would level nothing.
 */
#include "Script/Room/UpgradeTrigger/DoubleAttackTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* DoubleAttackTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getDoubleAttackUpgrade();
}

}  // namespace Vesk::Gameplay
