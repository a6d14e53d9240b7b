/*
 * Enters the enemy combat components into the type registry that the caller passes in. Each type
 * needs its header above and its own Register line, since registering a base does not name the
 * classes derived from it. The list puts known bases ahead of their derived types:
 * OmenIndicationSkillModule comes before the dash and jump skills, and ShootSkillModule before
 * CurveShootSkillModule.
 */
#include "GameTypes.h"
#include "Script/Enemy/BossBarLinkModule.h"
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
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

// Movement, the attack loop, contact hazards and the enemies' skills and projectiles.
void RegisterEnemyCombatTypes(engine::TypeRegistry& registry) {
  registry.Register<MoveTowardPlayerModule>();
  registry.Register<EnemyAttackCheckerModule>();
  registry.Register<DeathOnTouchModule>();
  registry.Register<DisableByDistanceModule>();
  registry.Register<ReflectDamageOnHitModule>();
  registry.Register<OmenIndicationSkillModule>();
  registry.Register<DashSkillModule>();
  registry.Register<JumpSkillModule>();
  registry.Register<ToggleSkillModule>();
  // HideSkillModule derives from AbstractSkillModule directly, not from the warning skill above,
  // so its place does not depend on that entry.
  registry.Register<HideSkillModule>();
  registry.Register<ShootSkillModule>();
  registry.Register<CurveShootSkillModule>();
  registry.Register<SpreadShootSkillModule>();
  registry.Register<SpreadShootActivatorModule>();
  registry.Register<BulletModule>();
  // CurveBulletModule is a component of its own and does not derive from BulletModule, despite the
  // similar name.
  registry.Register<CurveBulletModule>();
  registry.Register<BossBarLinkModule>();
}

}  // namespace Vesk
