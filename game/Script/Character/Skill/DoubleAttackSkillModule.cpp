#include "Script/Character/Skill/DoubleAttackSkillModule.h"

#include "engine/animation/Animator.h"

namespace Vesk::Gameplay {

bool DoubleAttackSkillModule::CheckChance() {
  // The draw is made even when the fire is sure, so the random sequence does not depend on it.
  bool rolled = AbstractSkillModule::CheckChance();
  return rolled || isSureChance;
}

void DoubleAttackSkillModule::TriggerSkill() {
  AbstractSkillModule::TriggerSkill();
  MarkCritical();
  isSureChance = false;
  if (animator) animator->SetTrigger(strTrigger);
}

}  // namespace Vesk::Gameplay
