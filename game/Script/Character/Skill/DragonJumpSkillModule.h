#pragma once
// DragonJumpSkillModule: the dragon uppercut. By chance (sure once after a level-up) it
// multiplies the fighter's power for the length of its animation.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class DragonJumpSkillModule : public AbstractSkillModule {
  RUMBLE_TYPE(DragonJumpSkillModule, AbstractSkillModule)

 public:
  float fltPowerMultiplier = 100.f;  // times the fighter's power while the uppercut runs
  engine::Ref<engine::ParticleSystem> vfx;
  engine::Ref<engine::ParticleSystem> vfxText;
  engine::Ref<CharacterStatusModule> status;  // whose power is raised; the driver's when empty
  engine::Ref<engine::Animator> animator;
  std::string strTrigger;     // animation trigger
  bool isSureChance = false;  // the next ask fires for sure

  void Start() override;
  bool CheckChance() override;
  void TriggerSkill() override;
  void TriggerEndSkill() override;
  void UpgradeSkill() { isSureChance = true; }

  bool isPowerRaised() const { return isBoosted; }

 private:
  // The end undoes exactly the raise its start made, and only once.
  bool isBoosted = false;
  float fltAppliedMultiplier = 1.f;
  float fltPowerBeforeBoost = 0.f;
};

}  // namespace Vesk::Gameplay
