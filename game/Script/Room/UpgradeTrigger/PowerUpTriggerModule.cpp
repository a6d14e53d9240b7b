/*
 * Resolves this pickup to the power module, which the base class then levels and reads back.
 */
#include "Script/Room/UpgradeTrigger/PowerUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* PowerUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getPowerUpgrade();
}

}  // namespace Vesk::Gameplay
