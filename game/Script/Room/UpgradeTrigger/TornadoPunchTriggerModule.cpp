/*
 * Maps this pickup to the tornado punch module, leaving the level-up and its result to the base
 * class.
 */
#include "Script/Room/UpgradeTrigger/TornadoPunchTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* TornadoPunchTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getTornadoPunchUpgrade();
}

}  // namespace Vesk::Gameplay
