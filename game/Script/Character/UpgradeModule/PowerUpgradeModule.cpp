/*
 * Hands the player's fltPower to StatisticUpgradeModule, which does the adding for each kind of
 * level.
 */
#include "Script/Character/UpgradeModule/PowerUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void PowerUpgradeModule::Bind(engine::Binder<PowerUpgradeModule>&) {}

float& PowerUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltPower; }

}  // namespace Vesk::Gameplay
