/*
 * Directs the inherited level-up sequence to the move speed upgrade: TriggerUpgrade asks Module
 * for its target and does the rest itself.
 */
#include "Script/Room/UpgradeTrigger/MoveSpeedUpTriggerModule.h"

#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void MoveSpeedUpTriggerModule::Bind(engine::Binder<MoveSpeedUpTriggerModule>&) {}

AbstractUpgradeModule* MoveSpeedUpTriggerModule::Module(const CharacterUpgradeModule& upgrade) const {
  return upgrade.getMoveSpeedUpgrade();
}

}  // namespace Vesk::Gameplay
