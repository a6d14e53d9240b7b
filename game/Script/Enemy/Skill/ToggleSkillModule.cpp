/*
 * Turns an attack state on, keeps it for a set time and turns it off again. ActivateSkill starts
 * the effects, sets the animation bool and schedules StopAttack, which only reports the end to
 * attackChecker. The switching off is done in TriggerEndSkill, so an early end clears the state as
 * well.
 */
#include "Script/Enemy/Skill/ToggleSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void ToggleSkillModule::Bind(engine::Binder<ToggleSkillModule>& b) {
  b.Field(BIND(fltDuration)).Unit(engine::FieldUnit::Seconds).Min(0);
  b.Field(BIND(vfxSkill));
  b.Field(BIND(objVfxSkill));
  b.Method(BIND(StopAttack));
}

void ToggleSkillModule::ActivateSkill() {
  // Each effect is optional; a missing one stops neither the others nor the timer.
  if (vfxAttackTrigger) vfxAttackTrigger->Play();
  if (vfxSkill) vfxSkill->Play();
  if (objVfxSkill) objVfxSkill->SetActive(true);
  if (animator) animator->SetBool(strTrigger, true);
  Invoke("StopAttack", fltDuration);
}

void ToggleSkillModule::StopAttack() {
  if (attackChecker) attackChecker->OnAttackEnd();
}

void ToggleSkillModule::TriggerEndSkill() {
  // An attack ended early must not have its delayed stop end the next one.
  CancelInvoke("StopAttack");
  if (vfxSkill) vfxSkill->Stop();
  if (objVfxSkill) objVfxSkill->SetActive(false);
  if (animator) animator->SetBool(strTrigger, false);
  OmenIndicationSkillModule::TriggerEndSkill();
}

}  // namespace Vesk::Gameplay
