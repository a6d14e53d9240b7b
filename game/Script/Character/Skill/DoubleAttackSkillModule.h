#pragma once
// DoubleAttackSkillModule: a second punch by chance, guaranteed once after each level-up.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class DoubleAttackSkillModule : public AbstractSkillModule {
  RUMBLE_TYPE(DoubleAttackSkillModule, AbstractSkillModule)

 public:
  engine::Ref<engine::Animator> animator;
  std::string strTrigger;
  bool isSureChance = false;  // the next ask fires for sure

  bool CheckChance() override;
  void TriggerSkill() override;
  void UpgradeSkill() { isSureChance = true; }
};

}  // namespace Vesk::Gameplay
