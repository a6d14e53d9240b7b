#pragma once
// WheelPunchSkillModule: a one-second rush at raised speed once its cool-down is over.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class WheelPunchSkillModule : public AbstractSkillModule {
 public:
  float fltBaseDelay = 30.f;     // seconds of cool-down before level bonuses
  float fltSkillLong = 1.f;      // seconds
  float fltSpeedIncrease = 10.f;  // world units per second added while running
  engine::Ref<CharacterStatusModule> status;
  engine::Ref<engine::Animator> animator;
  std::string strSkillCheck;
  engine::Ref<engine::ParticleSystem> vfx;
  float fltTimer = 0.f;
  bool isActivated = false;
  bool canBeActivate = false;

  void Update() override;
  bool CheckChance() override;
  void TriggerSkill() override;
  void TriggerEndSkill() override;

  float fltDelay() const { return fltBaseDelay - fltChance; }
  void ResetCount() { fltTimer = 0.f; }
  void OnEndSkill();
};

}  // namespace Vesk::Gameplay
