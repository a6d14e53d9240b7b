#pragma once
// DashSkillModule: after its warning a straight rush of fltDashRange along transRotCheck's
// forward direction in fltDashTime; the marker stays where the warning showed it.
#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"

namespace Vesk::Gameplay {

class DashSkillModule : public OmenIndicationSkillModule {
  RUMBLE_TYPE(DashSkillModule, OmenIndicationSkillModule)

 public:
  float fltDashRange = 1.f;
  float fltDashTime = 1.f;
  engine::Ref<engine::Transform> transRotCheck;

  void ActivateSkill() override;
  void TriggerEndSkill() override;
  void Update() override;
  bool IsDashing() const { return isDashing_; }

 private:
  void Step();
  bool isDashing_ = false;
  float t_ = 0.f;
  int startFrame_ = -1;  // the rush took its first step in this frame already
  engine::Vec3 start_{0.f}, end_{0.f};
};

}  // namespace Vesk::Gameplay
