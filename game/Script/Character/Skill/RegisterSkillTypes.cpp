#include "GameTypes.h"
#include "Script/Character/Skill/DoubleAttackSkillModule.h"
#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "Script/Character/Skill/MillionPunchSkillModule.h"
#include "Script/Character/Skill/TornadoPunchSkillModule.h"
#include "Script/Character/Skill/WheelPunchSkillModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterSkillTypes(engine::TypeRegistry& registry) {
  registry.Register<DoubleAttackSkillModule>();
  registry.Register<DragonJumpSkillModule>();
  registry.Register<MillionPunchSkillModule>();
  registry.Register<TornadoPunchSkillModule>();
  registry.Register<WheelPunchSkillModule>();
}

}  // namespace Vesk
