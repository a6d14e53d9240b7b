/*
 * Directs the inherited level steps at fltMoveSpeed: two levels of 0.5 add 1 to it.
 */
#include "Script/Character/UpgradeModule/MoveSpeedUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

float& MoveSpeedUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltMoveSpeed; }

}  // namespace Vesk::Gameplay
