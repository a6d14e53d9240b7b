#pragma once
// ToggleSkillModule: after its warning holds the attack state (the animation bool strTrigger)
// for fltDuration seconds, with its effect on meanwhile.
#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"

namespace Vesk::Gameplay {

class ToggleSkillModule : public OmenIndicationSkillModule {
  RUMBLE_TYPE(ToggleSkillModule, OmenIndicationSkillModule)

 public:
  float fltDuration = 2.f;
  engine::Ref<engine::ParticleSystem> vfxSkill;
  engine::Ref<engine::GameObject> objVfxSkill;

  void ActivateSkill() override;
  void TriggerEndSkill() override;
  void StopAttack();
};

}  // namespace Vesk::Gameplay
