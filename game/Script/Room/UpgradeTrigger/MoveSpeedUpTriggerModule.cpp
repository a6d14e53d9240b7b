/*
 * Tells the inherited ApplyPowerUp to level the move speed module and report that module's level.
 */
#include "Script/Room/UpgradeTrigger/MoveSpeedUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* MoveSpeedUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getMoveSpeedUpgrade();
}

}  // namespace Vesk::Gameplay
