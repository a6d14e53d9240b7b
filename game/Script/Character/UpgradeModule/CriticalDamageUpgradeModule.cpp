/*
 * Target hands out fltCriticalDamage by reference, so a step added through it lands directly in
 * the given status.
 */
#include "Script/Character/UpgradeModule/CriticalDamageUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void CriticalDamageUpgradeModule::Bind(engine::Binder<CriticalDamageUpgradeModule>&) {}

float& CriticalDamageUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltCriticalDamage; }

}  // namespace Vesk::Gameplay
