/*
 * Directs the inherited level steps at fltCriticalDamage; the chance of a critical hit stays
 * untouched.
 */
#include "Script/Character/UpgradeModule/CriticalDamageUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

float& CriticalDamageUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltCriticalDamage; }

}  // namespace Vesk::Gameplay
