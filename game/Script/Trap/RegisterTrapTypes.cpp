#include "GameTypes.h"
#include "Script/Module/RegisterBound.h"
#include "Script/Trap/TrapAttackCheckerModule.h"
#include "Script/Trap/TrapTimingModule.h"

namespace Vesk {

void RegisterTrapTypes(engine::TypeRegistry& registry) {
  Module::RegisterBound<Gameplay::TrapAttackCheckerModule>(registry);
  registry.Register<Gameplay::TrapTimingModule>();
}

}  // namespace Vesk
