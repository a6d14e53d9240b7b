/*
 * Returns the knock-back upgrade from the given upgrade set; this override is all the pickup adds
 * to its base class.
 */
#include "Script/Room/UpgradeTrigger/KnockbackTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void KnockbackTriggerModule::Bind(engine::Binder<KnockbackTriggerModule>&) {}

AbstractUpgradeModule* KnockbackTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getKnockbackUpgrade();
}

}  // namespace Vesk::Gameplay
