/*
 * Answers the base class's Module call with the dragon uppercut upgrade, looked up on the
 * fighter's upgrade set passed in.
 */
#include "Script/Room/UpgradeTrigger/DragonUppercutTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void DragonUppercutTriggerModule::Bind(engine::Binder<DragonUppercutTriggerModule>&) {}

AbstractUpgradeModule* DragonUppercutTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getDragonUppercutUpgrade();
}

}  // namespace Vesk::Gameplay
