/*
 * Points the base class at the critical damage upgrade, which is separate from critical chance; no
 * fields or methods are bound here.
 */
#include "Script/Room/UpgradeTrigger/CriticalDamageUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void CriticalDamageUpTriggerModule::Bind(engine::Binder<CriticalDamageUpTriggerModule>&) {}

AbstractUpgradeModule* CriticalDamageUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getCriticalDamageUpgrade();
}

}  // namespace Vesk::Gameplay
