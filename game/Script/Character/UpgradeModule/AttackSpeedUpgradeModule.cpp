/*
 * Target returns a reference to fltAttackDelay, so what is written through it changes the status
 * itself, not a copy.
 */
#include "Script/Character/UpgradeModule/AttackSpeedUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void AttackSpeedUpgradeModule::Bind(engine::Binder<AttackSpeedUpgradeModule>&) {}

float& AttackSpeedUpgradeModule::Target(CharacterStatusModule& status) const { return status.fltAttackDelay; }

}  // namespace Vesk::Gameplay
