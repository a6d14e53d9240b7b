/*
 * Selects the regeneration upgrade as the target of the inherited TriggerUpgrade; the null check
 * on what Module returns is made there.
 */
#include "Script/Room/UpgradeTrigger/RegenerationTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void RegenerationTriggerModule::Bind(engine::Binder<RegenerationTriggerModule>&) {}

AbstractUpgradeModule* RegenerationTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getRegenerationUpgrade();
}

}  // namespace Vesk::Gameplay
