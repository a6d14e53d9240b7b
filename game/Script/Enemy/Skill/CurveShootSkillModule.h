#pragma once
// CurveShootSkillModule: one arcing shell onto the ground under the target as it stood when
// aimed. The warning and release come at once; firing (an event of the shot animation) launches
// the shell and ends the attack, the shell flying on by itself.
#include "Script/Enemy/Skill/ShootSkillModule.h"

namespace Vesk::Gameplay {

class CurveShootSkillModule : public ShootSkillModule {
  RUMBLE_BARE_TYPE(CurveShootSkillModule, ShootSkillModule)

 public:
  engine::Vec3 posTarget{0.f};  // the aim point

  void TriggerSkill() override;
  void ActivateSkill() override;
};

}  // namespace Vesk::Gameplay
