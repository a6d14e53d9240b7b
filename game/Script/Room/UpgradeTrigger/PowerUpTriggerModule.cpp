/*
 * Answers the base class's Module call with the power upgrade, so the inherited TriggerUpgrade
 * raises that one and no other.
 */
#include "Script/Room/UpgradeTrigger/PowerUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void PowerUpTriggerModule::Bind(engine::Binder<PowerUpTriggerModule>&) {}

AbstractUpgradeModule* PowerUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getPowerUpgrade();
}

}  // namespace Vesk::Gameplay
