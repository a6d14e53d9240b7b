/*
 * Selects the upgrade that raises the fighter's health level, unlike HealTriggerModule, which
 * refills current health directly.
 */
#include "Script/Room/UpgradeTrigger/HealthUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void HealthUpTriggerModule::Bind(engine::Binder<HealthUpTriggerModule>&) {}

AbstractUpgradeModule* HealthUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getHealthUpgrade();
}

}  // namespace Vesk::Gameplay
