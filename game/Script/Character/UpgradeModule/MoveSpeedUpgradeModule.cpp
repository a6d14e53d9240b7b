/*
 * Selects the player's fltMoveSpeed as the value StatisticUpgradeModule adds to; the level
 * handling is all inherited.
 */
#include "Script/Character/UpgradeModule/MoveSpeedUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void MoveSpeedUpgradeModule::Bind(engine::Binder<MoveSpeedUpgradeModule>&) {}

float& MoveSpeedUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltMoveSpeed; }

}  // namespace Vesk::Gameplay
