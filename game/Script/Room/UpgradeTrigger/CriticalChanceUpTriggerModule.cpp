/*
 * Points the base class at the critical chance upgrade, not the critical damage one; the choice of
 * module is its only behaviour.
 */
#include "Script/Room/UpgradeTrigger/CriticalChanceUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void CriticalChanceUpTriggerModule::Bind(engine::Binder<CriticalChanceUpTriggerModule>&) {}

AbstractUpgradeModule* CriticalChanceUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getCriticalChanceUpgrade();
}

}  // namespace Vesk::Gameplay
