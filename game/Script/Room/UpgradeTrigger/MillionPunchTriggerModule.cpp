/*
 * Supplies the million punch upgrade to the inherited TriggerUpgrade, which calls Module to learn
 * what to level up; nothing else is overridden.
 */
#include "Script/Room/UpgradeTrigger/MillionPunchTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void MillionPunchTriggerModule::Bind(engine::Binder<MillionPunchTriggerModule>&) {}

AbstractUpgradeModule* MillionPunchTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getMillionPunchUpgrade();
}

}  // namespace Vesk::Gameplay
