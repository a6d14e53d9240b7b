/*
 * Directs the inherited level steps at fltEvasion: four levels of 2 add 8 percentage points.
 */
#include "Script/Character/UpgradeModule/EvasionUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

float& EvasionUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltEvasion; }

}  // namespace Vesk::Gameplay
