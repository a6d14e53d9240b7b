/*
 * Runs a spin, a dizzy phase and a cool-down on one shared timer. TriggerSkill starts the spin,
 * Update moves it on to OnStunPhase and later calls EndThroughDriver, and TriggerEndSkill gives
 * the speed back and starts the cool-down. isActivated separates a run from the cool-down, and
 * isInStun separates the two halves of a run, so flags and timer must change together.
 */
#include "Script/Character/Skill/TornadoPunchSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void TornadoPunchSkillModule::Bind(engine::Binder<TornadoPunchSkillModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltBaseDelay)).Unit(Seconds).Min(0);
  b.Field(BIND(fltSkillLong)).Unit(Seconds).Min(0);
  b.Field(BIND(fltStunLong)).Unit(Seconds).Min(0);
  b.Field(BIND(status));
  b.Field(BIND(animator));
  b.Field(BIND(strSkillCheck));
  b.Field(BIND(strStunStopTrigger));
  b.Field(BIND(vfxStun));
  b.Field(BIND(vfxSkill));
  b.Field(BIND(audio));
  b.Field(BIND(canBeActivate));
  b.Method(BIND(ResetCount));
  b.Method(BIND(OnStunPhase));
  b.Method(BIND(OnEndSkill));
}

void TornadoPunchSkillModule::Start() {
  AbstractSkillModule::Start();
  // A status set beforehand wins; the driver's is only a fallback. With neither, the skill still
  // runs but leaves the movement speed alone.
  if (!status && attackChecker) status = attackChecker->status.get();
}

void TornadoPunchSkillModule::Update() {
  if (fltTimer > 0.f) {
    fltTimer -= engine::Time::deltaTime();
  } else if (isActivated) {
    // Reached on the first update after the time ran out, not on the one that used it up. The
    // first expiry of a run starts the dizziness, the second ends the run.
    if (isInStun)
      EndThroughDriver();
    else
      OnStunPhase();
  }
  // The fraction is taken of the base delay, not of the shortened one: with a base of 2 and a
  // bonus of 0.5 the icon starts at 1.5 / 2 = 0.75. The test avoids a division by zero.
  if (!isActivated) SetIconCooldown(fltBaseDelay > 0.f ? fltTimer / fltBaseDelay : 0.f);
}

bool TornadoPunchSkillModule::CheckChance() { return fltTimer <= 0.f && !isActivated && canBeActivate; }

void TornadoPunchSkillModule::TriggerSkill() {
  AbstractSkillModule::TriggerSkill();
  MarkCritical();
  isActivated = true;
  isInStun = false;
  fltTimer = fltSkillLong;
  if (attackChecker) {
    attackChecker->ActivateTrigger(0);
    attackChecker->ActivateTrigger(1);
  }
  if (animator) animator->SetBool(strSkillCheck, true);
  if (vfxSkill) vfxSkill->SetActive(true);
}

void TornadoPunchSkillModule::OnStunPhase() {
  fltTimer = fltStunLong;
  if (attackChecker) attackChecker->ResetAllCollider();
  if (status) {
    // The speed must be saved before the next line clears it, since TriggerEndSkill has no other
    // source for it.
    fltTempMoveSpeed = status->fltMoveSpeed;
    status->fltMoveSpeed = 0.f;
  }
  if (audio) {
    audio->pitch = engine::Random::Range(1.f, 3.f);
    audio->Play();
  }
  if (vfxStun) vfxStun->Play();
  if (vfxSkill) vfxSkill->SetActive(false);
  isInStun = true;
  if (animator) animator->SetBool(strSkillCheck, false);
}

void TornadoPunchSkillModule::TriggerEndSkill() {
  AbstractSkillModule::TriggerEndSkill();
  // Only a dizzy phase of this run took the speed away; an end during the spin (a killing hit)
  // must not put back a speed saved by an earlier run, which would undo later speed upgrades.
  bool restore = isInStun && fltTempMoveSpeed > 0.f;
  isActivated = false;
  isInStun = false;
  if (animator) {
    animator->SetTrigger(strStunStopTrigger);
    animator->SetBool(strSkillCheck, false);
  }
  if (restore && status) status->fltMoveSpeed = fltTempMoveSpeed;
  // Clearing the saved speed keeps a second end from restoring it again.
  fltTempMoveSpeed = 0.f;
  // From here the timer counts the cool-down, which CheckChance waits for.
  fltTimer = fltDelay();
  if (audio) audio->Stop();
  if (vfxStun) vfxStun->StopAndClear();
  if (vfxSkill) vfxSkill->SetActive(false);
}

void TornadoPunchSkillModule::OnEndSkill() {
  if (attackChecker) attackChecker->OnAttackEnd();
}

}  // namespace Vesk::Gameplay
