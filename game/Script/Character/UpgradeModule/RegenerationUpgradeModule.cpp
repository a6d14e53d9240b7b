/*
 * Directs the inherited level steps at fltRegeneration: three levels of 0.5 add 1.5 to it.
 */
#include "Script/Character/UpgradeModule/RegenerationUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

float& RegenerationUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltRegeneration; }

}  // namespace Vesk::Gameplay
