#include "Script/Character/Skill/DoubleAttackSkillModule.h"

#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void DoubleAttackSkillModule::Bind(engine::Binder<DoubleAttackSkillModule>& b) {
  b.Field(BIND(animator));
  b.Field(BIND(strTrigger));
  b.Field(BIND(isSureChance));
  b.Method(BIND(UpgradeSkill));
  b.Check(CheckChanceIsPercent);
}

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
