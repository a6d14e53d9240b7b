/*
 * Runs a rush with extra movement speed, then a cool-down on the same timer. TriggerSkill adds the
 * speed and notes the amount, Update calls EndThroughDriver when the time is up, and
 * TriggerEndSkill subtracts the noted amount and reloads the timer. While isActivated is set the
 * timer means the rush, otherwise the cool-down.
 */
#include "Script/Character/Skill/WheelPunchSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void WheelPunchSkillModule::Bind(engine::Binder<WheelPunchSkillModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltBaseDelay)).Unit(Seconds).Min(0);
  b.Field(BIND(fltSkillLong)).Unit(Seconds).Min(0);
  b.Field(BIND(fltSpeedIncrease)).Unit(WorldUnitsPerSecond).Min(0);
  b.Field(BIND(status));
  b.Field(BIND(animator));
  b.Field(BIND(strSkillCheck));
  b.Field(BIND(vfx));
  b.Field(BIND(canBeActivate));
  b.Method(BIND(ResetCount));
  b.Method(BIND(OnEndSkill));
}

void WheelPunchSkillModule::Start() {
  AbstractSkillModule::Start();
  if (!status && attackChecker) status = attackChecker->status.get();
}

void WheelPunchSkillModule::Update() {
  if (fltTimer > 0.f)
    fltTimer -= engine::Time::deltaTime();
  else if (isActivated)
    EndThroughDriver();
  if (!isActivated) SetIconCooldown(fltBaseDelay > 0.f ? fltTimer / fltBaseDelay : 0.f);
}

bool WheelPunchSkillModule::CheckChance() { return fltTimer <= 0.f && !isActivated && canBeActivate; }

void WheelPunchSkillModule::TriggerSkill() {
  AbstractSkillModule::TriggerSkill();
  MarkCritical();
  isActivated = true;
  fltTimer = fltSkillLong;
  if (status) {
    status->fltMoveSpeed += fltSpeedIncrease;
    // Noted only when a status took the raise, so without one the end has nothing to take back.
    fltSpeedAdded += fltSpeedIncrease;
  }
  if (attackChecker) {
    attackChecker->ActivateTrigger(0);
    attackChecker->ActivateTrigger(1);
  }
  if (animator) animator->SetBool(strSkillCheck, true);
  if (vfx) vfx->Play();
}

void WheelPunchSkillModule::TriggerEndSkill() {
  AbstractSkillModule::TriggerEndSkill();
  isActivated = false;
  if (animator) animator->SetBool(strSkillCheck, false);
  // Subtracting, rather than restoring an old value, keeps upgrades gained during the rush: 5 + 10
  // = 15, an upgrade makes it 16, and the end leaves 6.
  if (status) status->fltMoveSpeed -= fltSpeedAdded;
  fltSpeedAdded = 0.f;
  // A base of 30 with a bonus of 5 waits 25 seconds, and the icon starts at 25 / 30, about 0.83.
  fltTimer = fltDelay();
  if (vfx) vfx->Stop();
}

void WheelPunchSkillModule::OnEndSkill() {
  if (attackChecker) attackChecker->OnAttackEnd();
}

}  // namespace Vesk::Gameplay
