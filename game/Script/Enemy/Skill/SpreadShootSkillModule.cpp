/*
 * Replaces the inherited fan and its delayed EndAttack: TriggerSkill runs the warning and the base
 * release in one call, and ActivateSkill sends a pooled shell to each landing point, then reports
 * the end directly.
 */
#include "Script/Enemy/Skill/SpreadShootSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/LookAtTargetModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void SpreadShootSkillModule::Bind(engine::Binder<SpreadShootSkillModule>& b) { b.Field(BIND(transPosTarget)); }

void SpreadShootSkillModule::TriggerSkill() {
  if (lookAtTarget) lookAtTarget->isPause = true;
  ShootSkillModule::TriggerSkill();
  // Qualified so that only the base release runs here; the shells wait for the ActivateSkill call.
  OmenIndicationSkillModule::ActivateSkill();
}

void SpreadShootSkillModule::ActivateSkill() {
  for (auto& point : transPosTarget)
    if (point) LaunchShell(point->position());
  if (attackChecker) attackChecker->OnAttackEnd();
}

}  // namespace Vesk::Gameplay
