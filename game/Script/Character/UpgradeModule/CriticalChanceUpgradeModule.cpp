/*
 * Directs the inherited level steps at fltCriticalChance: three levels of 5 add 15 percentage
 * points.
 */
#include "Script/Character/UpgradeModule/CriticalChanceUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

float& CriticalChanceUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltCriticalChance; }

}  // namespace Vesk::Gameplay
