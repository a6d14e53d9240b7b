/*
 * Enters the trap attack checker and the two-phase trap timer in the engine's type registry.
 */
#include "GameTypes.h"
#include "engine/core/TypeRegistry.h"
#include "Script/Trap/TrapAttackCheckerModule.h"
#include "Script/Trap/TrapTimingModule.h"

namespace Vesk {

void RegisterTrapTypes(engine::TypeRegistry& registry) {
  registry.Register<Gameplay::TrapAttackCheckerModule>();
  registry.Register<Gameplay::TrapTimingModule>();
}

}  // namespace Vesk
