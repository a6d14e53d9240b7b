#include "Script/Character/AttacknSkillCheckerModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void AttacknSkillCheckerModule::TriggerAttack(AbstractSkillModule*) {
  if (engine::Random::Range(0.f, 100.f) < fltSkillChance)
    TriggerSkill();
  else
    AttackCheckerModule::TriggerAttack(nullptr);
}

void AttacknSkillCheckerModule::TriggerSkill() {
  SetAnimatorTrigger(strTriggerSkillName);
  SetDamageTriggers(arrObjDamageTriggers, true);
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
