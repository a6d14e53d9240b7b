/*
 * Aims when triggered and fires later: TriggerSkill stores the ground point below the nearest
 * target, and ActivateSkill passes it to LaunchShell.
 */
#include "Script/Enemy/Skill/CurveShootSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Enemy/Skill/JumpSkillModule.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk::Gameplay {

void CurveShootSkillModule::TriggerSkill() {
  if (engine::GameObject* target = sensor ? sensor->GetNearest() : nullptr) {
    const engine::Vec3 at = target->transform().position();
    posTarget = engine::Vec3(at.x, JumpSkillModule::kGroundHeight, at.z);
  }
  ShootSkillModule::TriggerSkill();
  // The qualified call bypasses this class's own ActivateSkill, which would launch the shell at
  // once.
  OmenIndicationSkillModule::ActivateSkill();
}

void CurveShootSkillModule::ActivateSkill() {
  LaunchShell(posTarget);
  if (attackChecker) attackChecker->OnAttackEnd();
}

}  // namespace Vesk::Gameplay
