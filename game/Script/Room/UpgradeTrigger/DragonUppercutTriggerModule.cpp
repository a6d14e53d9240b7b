/*
 * Chooses the dragon uppercut module; the levelling and the level sent to the HUD come from the
 * base class.
 */
#include "Script/Room/UpgradeTrigger/DragonUppercutTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

namespace Vesk::Gameplay {

AbstractUpgradeModule* DragonUppercutTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getDragonUppercutUpgrade();
}

}  // namespace Vesk::Gameplay
