/*
 * Names the player's fltRegeneration as the statistic to raise, and leaves loading and both level
 * triggers to StatisticUpgradeModule.
 */
#include "Script/Character/UpgradeModule/RegenerationUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void RegenerationUpgradeModule::Bind(engine::Binder<RegenerationUpgradeModule>&) {}

float& RegenerationUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltRegeneration; }

}  // namespace Vesk::Gameplay
