/*
 * Directs the inherited level steps at fltAttackDelay: two levels of -0.25 take 0.5 off it.
 */
#include "Script/Character/UpgradeModule/AttackSpeedUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

float& AttackSpeedUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltAttackDelay; }

}  // namespace Vesk::Gameplay
