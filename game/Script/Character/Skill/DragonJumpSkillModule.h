#pragma once
// DragonJumpSkillModule: the dragon uppercut. By chance (sure once after a level-up) it
// multiplies the fighter's power for the length of its animation.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class DragonJumpSkillModule : public AbstractSkillModule {
 public:
  float fltPowerMultiplier = 100.f;
  engine::Ref<engine::ParticleSystem> vfx;
  engine::Ref<engine::ParticleSystem> vfxText;
  engine::Ref<CharacterStatusModule> status;
  engine::Ref<engine::Animator> animator;
  std::string strTrigger;
  bool isSureChance = false;

  bool CheckChance() override;
  void TriggerSkill() override;
  void TriggerEndSkill() override;
  void UpgradeSkill() { isSureChance = true; }
};

}  // namespace Vesk::Gameplay
