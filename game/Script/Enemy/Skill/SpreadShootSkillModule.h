#pragma once
// SpreadShootSkillModule: one arcing shell onto each landing point, with the facing frozen; the
// warning and release come at once, firing ends the attack.
#include <vector>

#include "Script/Enemy/Skill/ShootSkillModule.h"

namespace Vesk::Gameplay {

class SpreadShootSkillModule : public ShootSkillModule {
  RUMBLE_TYPE(SpreadShootSkillModule, ShootSkillModule)

 public:
  std::vector<engine::Ref<engine::Transform>> transPosTarget;  // landing points

  void TriggerSkill() override;
  void ActivateSkill() override;
};

}  // namespace Vesk::Gameplay
