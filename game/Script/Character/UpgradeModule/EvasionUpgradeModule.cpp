/*
 * Points the level arithmetic of StatisticUpgradeModule at the player's fltEvasion and adds no
 * level logic of its own.
 */
#include "Script/Character/UpgradeModule/EvasionUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void EvasionUpgradeModule::Bind(engine::Binder<EvasionUpgradeModule>&) {}

float& EvasionUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltEvasion; }

}  // namespace Vesk::Gameplay
