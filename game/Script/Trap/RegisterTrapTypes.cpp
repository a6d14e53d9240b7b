/*
 * Enters the trap attack checker and the trap timer in the type registry the caller passes in.
 */
#include "GameTypes.h"
#include "Script/Trap/TrapAttackCheckerModule.h"
#include "Script/Trap/TrapTimingModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterTrapTypes(engine::TypeRegistry& registry) {
  registry.Register<Gameplay::TrapAttackCheckerModule>();
  registry.Register<Gameplay::TrapTimingModule>();
}

}  // namespace Vesk
