/*
 * Counts asks down to a timed flurry. CheckChance lowers intCount, TriggerSkill reloads it from
 * PunchNeed and starts fltTimer, and Update calls EndThroughDriver once that time has run out.
 * TriggerEndSkill then clears the running state, which Update would otherwise keep trying to end.
 */
#include "Script/Character/Skill/MillionPunchSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void MillionPunchSkillModule::Bind(engine::Binder<MillionPunchSkillModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(intPunchEvery)).Unit(Count).Min(0);
  b.Field(BIND(fltSkillLong)).Unit(Seconds).Min(0);
  b.Field(BIND(vfx));
  b.Field(BIND(animator));
  b.Field(BIND(strSkillCheck));
  b.Field(BIND(canBeActivate));
  b.Method(BIND(ResetCount));
  b.Method(BIND(OnEndSkill));
}

void MillionPunchSkillModule::Update() {
  if (fltTimer > 0.f)
    fltTimer -= engine::Time::deltaTime();
  else if (isActivated)
    EndThroughDriver();
}

bool MillionPunchSkillModule::CheckChance() {
  // The count also drops while locked and may go below zero, so the first ask after unlocking can
  // fire at once. With intPunchEvery 30 and fltChance 5, a flurry reloads 25, and the 25th ask
  // from there brings it to 0.
  intCount -= 1;
  UpdateIcon();
  return intCount <= 0 && canBeActivate;
}

void MillionPunchSkillModule::ResetCount() {
  intCount = 0;
  UpdateIcon();
}

void MillionPunchSkillModule::TriggerSkill() {
  AbstractSkillModule::TriggerSkill();
  MarkCritical();
  intCount = PunchNeed();
  if (attackChecker) {
    attackChecker->ActivateTrigger(0);
    attackChecker->ActivateTrigger(1);
  }
  if (animator) animator->SetBool(strSkillCheck, true);
  if (vfx) vfx->Play();
  isActivated = true;
  fltTimer = fltSkillLong;
}

void MillionPunchSkillModule::TriggerEndSkill() {
  AbstractSkillModule::TriggerEndSkill();
  // TriggerSkill reloaded intCount without touching the icon, so the new wait is shown from here.
  UpdateIcon();
  isActivated = false;
  if (animator) animator->SetBool(strSkillCheck, false);
  if (vfx) vfx->Stop();
}

void MillionPunchSkillModule::OnEndSkill() {
  if (attackChecker) attackChecker->OnAttackEnd();
}

void MillionPunchSkillModule::UpdateIcon() {
  // With PunchNeed 0 or less the flurry fires on every ask: nothing is left to wait for.
  int need = PunchNeed();
  // The casts keep the fraction: 15 of 30 asks left gives 0.5, where integer division would give
  // 0.
  SetIconCooldown(need > 0 ? static_cast<float>(intCount) / static_cast<float>(need) : 0.f);
}

}  // namespace Vesk::Gameplay
