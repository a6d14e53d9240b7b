#pragma once
// AbstractSkillModule: the base of every skill, the player's and the enemies'. A skill tells its
// attack driver whether it has a target and whether it fires now, and runs its own start and end.
#include <string>
#include <string_view>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

// A skill's cool-down moved: `fill` (0..1) is how much of the wait is left. The HUD shows it on
// the icon whose object name is part of the skill object's name.
struct SkillCooldownChanged {
  std::string_view skillName;
  float fill = 0.f;
};

class AttackCheckerModule;

class AbstractSkillModule : public engine::Component {
  RUMBLE_TYPE(AbstractSkillModule, engine::Component)

 public:
  engine::Ref<AttackCheckerModule> attackChecker;  // the driver that owns the skill
  engine::Ref<engine::DetectionSensor> sensor;     // optional own target sensor
  bool doHidePlayerHUD = false;                    // hide the player's health bar while the skill runs
  float fltChance = 0.f;                           // the skill's level value; its meaning depends on the skill

  // True when the skill's own sensor sees anything.
  virtual bool CheckTarget();
  // True when a draw in [0, 100] is below fltChance.
  virtual bool CheckChance();
  virtual void TriggerSkill();
  virtual void TriggerEndSkill();

 protected:
  // The rule of skills whose fltChance is rolled as a chance in percent: it lies within 0..100.
  static void CheckChanceIsPercent(const AbstractSkillModule& skill, std::vector<std::string>& problems);
  // Tells the HUD of the cool-down, kept within 0..1 whatever the ratio's period was.
  void SetIconCooldown(float ratio);
  // Player skills mark their attack as critical when they start.
  void MarkCritical();
  // Ends a timed skill through its driver (colliders off, cool-down), or on its own when the
  // driver is missing or busy with another attack, which this skill must not end.
  void EndThroughDriver();
};

}  // namespace Vesk::Gameplay
