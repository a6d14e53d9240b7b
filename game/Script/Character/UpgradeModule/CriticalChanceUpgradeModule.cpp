/*
 * Target hands out fltCriticalChance by reference, so a step added through it lands directly in
 * the given status.
 */
#include "Script/Character/UpgradeModule/CriticalChanceUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void CriticalChanceUpgradeModule::Bind(engine::Binder<CriticalChanceUpgradeModule>&) {}

float& CriticalChanceUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltCriticalChance; }

}  // namespace Vesk::Gameplay
