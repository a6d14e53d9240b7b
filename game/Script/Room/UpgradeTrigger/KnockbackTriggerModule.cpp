/*
 * Looks up the knock-back module only; the base class changes its level after this returns.
 */
#include "Script/Room/UpgradeTrigger/KnockbackTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* KnockbackTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getKnockbackUpgrade();
}

}  // namespace Vesk::Gameplay
