/*
 * Picks the attack speed module from the fighter's upgrades; the base class levels it and reports
 * the level.
 */
#include "Script/Room/UpgradeTrigger/AttackSpeedUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* AttackSpeedUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getAttackSpeedUpgrade();
}

}  // namespace Vesk::Gameplay
