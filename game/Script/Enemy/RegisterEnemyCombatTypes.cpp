#include "GameTypes.h"
#include "Script/Enemy/DeathOnTouchModule.h"
#include "Script/Enemy/DisableByDistanceModule.h"
#include "Script/Enemy/EnemyAttackCheckerModule.h"
#include "Script/Enemy/MoveTowardPlayerModule.h"
#include "Script/Enemy/ReflectDamageOnHitModule.h"
#include "Script/Enemy/Skill/BulletModule.h"
#include "Script/Enemy/Skill/CurveBulletModule.h"
#include "Script/Enemy/Skill/CurveShootSkillModule.h"
#include "Script/Enemy/Skill/DashSkillModule.h"
#include "Script/Enemy/Skill/HideSkillModule.h"
#include "Script/Enemy/Skill/JumpSkillModule.h"
#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"
#include "Script/Enemy/Skill/ShootSkillModule.h"
#include "Script/Enemy/Skill/SpreadShootActivatorModule.h"
#include "Script/Enemy/Skill/SpreadShootSkillModule.h"
#include "Script/Enemy/Skill/ToggleSkillModule.h"
#include "Script/Module/RegisterBound.h"

namespace Vesk {

using namespace Gameplay;
using Module::RegisterBound;

// Movement, the attack loop, contact hazards and the enemies' skills and projectiles.
void RegisterEnemyCombatTypes(engine::TypeRegistry& registry) {
  RegisterBound<MoveTowardPlayerModule>(registry);
  RegisterBound<EnemyAttackCheckerModule>(registry);
  registry.Register<DeathOnTouchModule>();
  registry.Register<DisableByDistanceModule>();
  registry.Register<ReflectDamageOnHitModule>();
  RegisterBound<OmenIndicationSkillModule>(registry);
  RegisterBound<DashSkillModule>(registry);
  RegisterBound<JumpSkillModule>(registry);
  RegisterBound<ToggleSkillModule>(registry);
  RegisterBound<HideSkillModule>(registry);
  RegisterBound<ShootSkillModule>(registry);
  RegisterBound<CurveShootSkillModule>(registry);
  RegisterBound<SpreadShootSkillModule>(registry);
  registry.Register<SpreadShootActivatorModule>();
  registry.Register<BulletModule>();
  registry.Register<CurveBulletModule>();
}

}  // namespace Vesk
