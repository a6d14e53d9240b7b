#pragma once
// WheelPunchSkillModule: a one-second rush at raised speed once its cool-down is over.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class WheelPunchSkillModule : public AbstractSkillModule {
  RUMBLE_TYPE(WheelPunchSkillModule, AbstractSkillModule)

 public:
  float fltBaseDelay = 30.f;  // seconds of cool-down before level bonuses
  float fltSkillLong = 1.f;
  float fltSpeedIncrease = 10.f;              // world units per second added while running
  engine::Ref<CharacterStatusModule> status;  // whose speed is raised; the driver's when empty
  engine::Ref<engine::Animator> animator;
  std::string strSkillCheck;  // animation boolean
  engine::Ref<engine::ParticleSystem> vfx;
  float fltTimer = 0.f;  // seconds left of the rush or the cool-down
  bool isActivated = false;
  bool canBeActivate = false;

  void Start() override;
  void Update() override;
  bool CheckChance() override;
  void TriggerSkill() override;
  void TriggerEndSkill() override;

  float fltDelay() const { return fltBaseDelay - fltChance; }  // seconds of cool-down
  void ResetCount() { fltTimer = 0.f; }
  // Animation event: ends the skill through the attack driver.
  void OnEndSkill();

 private:
  // The end takes back exactly the speed its start added, and only once.
  float fltSpeedAdded = 0.f;
};

}  // namespace Vesk::Gameplay
