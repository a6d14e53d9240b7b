/*
 * Directs the inherited level steps at fltPower, on the status passed in.
 */
#include "Script/Character/UpgradeModule/PowerUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

float& PowerUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltPower; }

}  // namespace Vesk::Gameplay
