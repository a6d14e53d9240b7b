/*
 * Decides by one chance roll whether an attack becomes the animated skill or goes through the base
 * class. TriggerSkill starts the animation, OnSkillTrigger later switches on the skill's own
 * colliders, and OnSkillEnd switches them off before the base clean-up starts the cool-down.
 */
#include "Script/Character/AttacknSkillCheckerModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void AttacknSkillCheckerModule::Bind(engine::Binder<AttacknSkillCheckerModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(strTriggerSkillName));
  b.Field(BIND(fltSkillChance)).Unit(Percent).Range(0, 100);
  b.Field(BIND(audioSkillTrigger));
  b.Field(BIND(vfxSkillTrigger));
  b.Field(BIND(arrObjSkillDamageTriggers));
  b.Method(BIND(TriggerSkill));
  b.Method(BIND(OnSkillTrigger));
  b.Method(BIND(OnSkillEnd));
}

// The passed skill is ignored. At a chance of 30, a roll of 29.9 starts the skill and a roll of 30
// the ordinary attack, where the base class may still pick from arrSkills.
void AttacknSkillCheckerModule::TriggerAttack(AbstractSkillModule*) {
  if (engine::Random::Range(0.f, 100.f) < fltSkillChance)
    TriggerSkill();
  else
    AttackCheckerModule::TriggerAttack(nullptr);
}

void AttacknSkillCheckerModule::TriggerSkill() {
  SetAnimatorTrigger(strTriggerSkillName);
  SetDamageTriggers(arrObjDamageTriggers, true);
  // The marker keeps Update from starting another attack until OnAttackEnd sets the real delay.
  fltAttackCountDown = kAttackInProgress;
}

void AttacknSkillCheckerModule::OnSkillTrigger() {
  SetDamageTriggers(arrObjSkillDamageTriggers, true);
  if (vfxSkillTrigger) vfxSkillTrigger->Play();
  if (audioSkillTrigger) {
    audioSkillTrigger->pitch = engine::Random::Range(1.f, 2.f);
    audioSkillTrigger->Play();
  }
}

void AttacknSkillCheckerModule::OnSkillEnd() {
  SetDamageTriggers(arrObjSkillDamageTriggers, false);
  OnAttackEnd();
}

void AttacknSkillCheckerModule::CheckTriggerNotReset() {
  if (status && fltAttackCountDown > status->fltAttackDelay) {
    OnAttackEnd();
    OnSkillEnd();
  }
}

}  // namespace Vesk::Gameplay
