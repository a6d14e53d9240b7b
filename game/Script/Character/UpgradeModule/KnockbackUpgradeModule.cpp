/*
 * Directs the inherited level steps at fltKnockback, returned by reference so the addition reaches
 * the status.
 */
#include "Script/Character/UpgradeModule/KnockbackUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

float& KnockbackUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltKnockback; }

}  // namespace Vesk::Gameplay
