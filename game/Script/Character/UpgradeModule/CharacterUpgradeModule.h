#pragma once
// CharacterUpgradeModule: sits on each selectable fighter beside its statistics and holds the
// fighter's upgrade modules; the player controller hands it out as `upgrade`.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterUpgradeModule : public engine::Component {
  RUMBLE_TYPE(CharacterUpgradeModule, engine::Component)
};

}  // namespace Vesk::Gameplay
