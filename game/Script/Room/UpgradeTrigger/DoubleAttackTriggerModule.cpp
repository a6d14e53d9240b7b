/*
 * Supplies the double attack upgrade through the Module override, the one thing that sets this
 * pickup apart from its siblings.
 */
#include "Script/Room/UpgradeTrigger/DoubleAttackTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void DoubleAttackTriggerModule::Bind(engine::Binder<DoubleAttackTriggerModule>&) {}

AbstractUpgradeModule* DoubleAttackTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getDoubleAttackUpgrade();
}

}  // namespace Vesk::Gameplay
