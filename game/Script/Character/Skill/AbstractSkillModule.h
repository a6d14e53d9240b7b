#pragma once
// AbstractSkillModule: the base of every skill, the player's and the enemies'. A skill tells its
// attack driver whether it has a target and whether it fires now, and runs its own start and end.
#include "Script/EngineFwd.h"

class PowerUpSmallIcon;

namespace Vesk::Gameplay {

class AttackCheckerModule;

class AbstractSkillModule : public engine::Component {
 public:
  engine::Ref<AttackCheckerModule> attackChecker;  // the driver that owns the skill
  engine::Ref<engine::DetectionSensor> sensor;     // optional own target sensor
  bool doHidePlayerHUD = false;  // hide the player's health bar while the skill runs
  engine::Ref<PowerUpSmallIcon> smallIcon;
  float fltChance = 0.f;  // the skill's level value; its meaning depends on the skill

  void Start() override;
  virtual bool CheckTarget();
  virtual bool CheckChance();
  virtual void TriggerSkill();
  virtual void TriggerEndSkill();
};

}  // namespace Vesk::Gameplay
