/*
 * Hands the evasion upgrade of the given upgrade set to the base class and adds no bound data.
 */
#include "Script/Room/UpgradeTrigger/EvasionUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void EvasionUpTriggerModule::Bind(engine::Binder<EvasionUpTriggerModule>&) {}

AbstractUpgradeModule* EvasionUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getEvasionUpgrade();
}

}  // namespace Vesk::Gameplay
