/*
 * Hands the tornado punch upgrade to the inherited TriggerUpgrade through the Module override,
 * leaving the level-up and the icon event to the base.
 */
#include "Script/Room/UpgradeTrigger/TornadoPunchTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void TornadoPunchTriggerModule::Bind(engine::Binder<TornadoPunchTriggerModule>&) {}

AbstractUpgradeModule* TornadoPunchTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getTornadoPunchUpgrade();
}

}  // namespace Vesk::Gameplay
