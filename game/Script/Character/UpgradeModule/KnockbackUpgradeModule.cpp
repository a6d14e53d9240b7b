/*
 * Makes the player's fltKnockback the statistic that StatisticUpgradeModule raises, with no level
 * logic of its own.
 */
#include "Script/Character/UpgradeModule/KnockbackUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void KnockbackUpgradeModule::Bind(engine::Binder<KnockbackUpgradeModule>&) {}

float& KnockbackUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltKnockback; }

}  // namespace Vesk::Gameplay
