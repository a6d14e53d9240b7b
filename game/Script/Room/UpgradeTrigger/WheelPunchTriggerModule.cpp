/*
 * Picks the wheel punch upgrade out of the fighter's upgrade component when the inherited
 * TriggerUpgrade asks which module to raise.
 */
#include "Script/Room/UpgradeTrigger/WheelPunchTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void WheelPunchTriggerModule::Bind(engine::Binder<WheelPunchTriggerModule>&) {}

AbstractUpgradeModule* WheelPunchTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getWheelPunchUpgrade();
}

}  // namespace Vesk::Gameplay
