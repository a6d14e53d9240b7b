/*
 * Binds a trap's fixed hit power, in health points, and its push, each with a minimum of zero.
 */
#include "Script/Trap/TrapAttackCheckerModule.h"

#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void TrapAttackCheckerModule::Bind(engine::Binder<TrapAttackCheckerModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltPower)).Unit(HealthPoints).Min(0);
  b.Field(BIND(fltKnockback)).Min(0);
}

}  // namespace Vesk::Gameplay
