/*
 * Multiplies the character's power while the skill runs and takes the boost back at its end.
 * TriggerSkill and TriggerEndSkill share isBoosted, so a repeated start does not boost twice and
 * an end without a start leaves the power alone.
 */
#include "Script/Character/Skill/DragonJumpSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void DragonJumpSkillModule::Bind(engine::Binder<DragonJumpSkillModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltPowerMultiplier)).Unit(Multiplier).Min(0);
  b.Field(BIND(vfx));
  b.Field(BIND(vfxText));
  b.Field(BIND(status));
  b.Field(BIND(animator));
  b.Field(BIND(strTrigger));
  b.Field(BIND(isSureChance));
  b.Method(BIND(UpgradeSkill));
  b.Check(CheckChanceIsPercent);
}

void DragonJumpSkillModule::Start() {
  AbstractSkillModule::Start();
  if (!status && attackChecker) status = attackChecker->status.get();
}

bool DragonJumpSkillModule::CheckChance() {
  // Rolled first, so that a sure fire still uses up one draw. The guarantee is spent in
  // TriggerSkill, not here, so asking without starting keeps it.
  bool rolled = AbstractSkillModule::CheckChance();
  return rolled || isSureChance;
}

void DragonJumpSkillModule::TriggerSkill() {
  AbstractSkillModule::TriggerSkill();
  MarkCritical();
  isSureChance = false;
  if (status && !isBoosted) {
    fltPowerBeforeBoost = status->fltPower;
    // The factor is remembered because fltPowerMultiplier may change before the end, which must
    // undo what was really applied.
    fltAppliedMultiplier = fltPowerMultiplier;
    status->fltPower *= fltAppliedMultiplier;
    isBoosted = true;
  }
  if (animator) animator->SetTrigger(strTrigger);
  if (vfx) vfx->Play();
  if (vfxText) vfxText->Play();
}

void DragonJumpSkillModule::TriggerEndSkill() {
  AbstractSkillModule::TriggerEndSkill();
  // Dividing keeps a change of power made during the skill: 50 boosted by 2 is 100, a gain of 10
  // makes 110, and the end leaves 55. Restoring the old value would lose it.
  if (status && isBoosted) {
    // Dividing by a multiplier of 0 would leave the power NaN for the rest of the run.
    if (fltAppliedMultiplier != 0.f)
      status->fltPower /= fltAppliedMultiplier;
    else
      status->fltPower = fltPowerBeforeBoost;
    isBoosted = false;
  }
  if (vfx) vfx->Stop();
}

}  // namespace Vesk::Gameplay
