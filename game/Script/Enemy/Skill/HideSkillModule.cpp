/*
 * Runs a timed stance that changes how much damage the character's intake blocks. TriggerSkill
 * enters the stance and sets the timer, Update counts it down and reports the end to the attack
 * checker, and TriggerEndSkill leaves the stance. SetHide keeps animation, effect and block in
 * step, and needs Start to have found the intake first.
 */
#include "Script/Enemy/Skill/HideSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Manager/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void HideSkillModule::Bind(engine::Binder<HideSkillModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltDamageBlock)).Unit(Percent).Range(0, 100);
  b.Field(BIND(fltHideDuration)).Unit(Seconds).Min(0);
  b.Field(BIND(strBoolName));
  b.Field(BIND(animator));
  b.Field(BIND(vfxHideInfo));
  b.Method(BIND(SetHide));
}

// Judged by the animator's current state, not by fltTimer, so the answer follows the animation;
// without an animator it is false.
bool HideSkillModule::IsHide() const { return animator && animator->GetCurrentStateName() == strBoolName; }

// An enemy skill has no HUD icon; it only needs the intake whose block it sets.
void HideSkillModule::Start() { hitCheckerModule = GetComponentInParent<GetHitCheckerModule>(true); }

void HideSkillModule::Update() {
  // The timer stands still while play is stopped. At zero or below no stance is running, so its
  // end is reported only once.
  if (!GameManager::instance || !GameManager::instance->isGamePlay || fltTimer <= 0.f) return;
  fltTimer -= engine::Time::deltaTime();
  if (fltTimer <= 0.f && attackChecker) attackChecker->OnAttackEnd();
}

void HideSkillModule::TriggerSkill() {
  AbstractSkillModule::TriggerSkill();
  SetHide(true);
  fltTimer = fltHideDuration;
}

void HideSkillModule::TriggerEndSkill() {
  AbstractSkillModule::TriggerEndSkill();
  SetHide(false);
  // Stops Update from reporting the end of a stance that was cut short.
  fltTimer = 0.f;
}

void HideSkillModule::SetHide(bool isHide) {
  if (animator) animator->SetBool(strBoolName, isHide);
  if (vfxHideInfo) isHide ? vfxHideInfo->Play() : vfxHideInfo->Stop();
  RUMBLE_CHECK(hitCheckerModule);  // found at start: what hides is a character with an intake
  // Leaving the stance writes 0 and does not restore an earlier block value.
  hitCheckerModule->fltDamageBlock = isHide ? fltDamageBlock : 0.f;
}

}  // namespace Vesk::Gameplay
