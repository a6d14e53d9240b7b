#pragma once
// AttacknSkillCheckerModule: an attack driver whose attack turns, by chance, into the
// character's one animated skill, with its own damage colliders switched by animation events.
#include "Script/Character/AttackCheckerModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class AttacknSkillCheckerModule : public AttackCheckerModule {
  RUMBLE_TYPE(AttacknSkillCheckerModule, AttackCheckerModule)

 public:
  std::string strTriggerSkillName = "Skill";
  float fltSkillChance = 30.f;
  engine::Ref<engine::AudioSource> audioSkillTrigger;
  engine::Ref<engine::ParticleSystem> vfxSkillTrigger;
  std::vector<engine::Ref<engine::GameObject>> arrObjSkillDamageTriggers;

  void TriggerAttack(AbstractSkillModule* _skill) override;
  void CheckTriggerNotReset() override;
  void TriggerSkill();
  void OnSkillTrigger();
  void OnSkillEnd();
};

}  // namespace Vesk::Gameplay
