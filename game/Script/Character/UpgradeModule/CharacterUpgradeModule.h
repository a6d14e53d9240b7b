#pragma once
// CharacterUpgradeModule: sits on each selectable fighter beside its statistics and holds the
// fighter's upgrade modules; the player controller hands it out as `upgrade`.
#include "Script/EngineFwd.h"

namespace Vesk::Gameplay {

class CharacterUpgradeModule : public engine::Component {};

}  // namespace Vesk::Gameplay
