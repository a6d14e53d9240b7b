/*
 * Selects the fighter's attack speed upgrade as the module its base class works on; it binds no
 * fields of its own.
 */
#include "Script/Room/UpgradeTrigger/AttackSpeedUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void AttackSpeedUpTriggerModule::Bind(engine::Binder<AttackSpeedUpTriggerModule>&) {}

AbstractUpgradeModule* AttackSpeedUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getAttackSpeedUpgrade();
}

}  // namespace Vesk::Gameplay
