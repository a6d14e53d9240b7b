#pragma once
// MillionPunchSkillModule: a one-second flurry that fires every PunchNeed-th time it is asked,
// once unlocked.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class MillionPunchSkillModule : public AbstractSkillModule {
  RUMBLE_TYPE(MillionPunchSkillModule, AbstractSkillModule)

 public:
  int intPunchEvery = 30;  // asks between two flurries before level bonuses
  float fltSkillLong = 1.f;
  engine::Ref<engine::ParticleSystem> vfx;
  engine::Ref<engine::Animator> animator;
  std::string strSkillCheck;  // animation boolean
  float fltTimer = 0.f;       // seconds left of the flurry
  bool isActivated = false;
  bool canBeActivate = false;  // unlocked
  int intCount = 0;            // asks left before it fires

  void Update() override;
  // Counts one ask down (also while locked) and fires when the count is used up.
  bool CheckChance() override;
  void TriggerSkill() override;
  void TriggerEndSkill() override;

  int PunchNeed() const { return intPunchEvery - static_cast<int>(fltChance); }
  // The next ask fires.
  void ResetCount();
  // Animation event: ends the flurry through the attack driver.
  void OnEndSkill();

 private:
  void UpdateIcon();
};

}  // namespace Vesk::Gameplay
