#include "Script/Character/Skill/DoubleAttackSkillModule.h"

namespace Vesk::Gameplay {

bool DoubleAttackSkillModule::CheckChance() { return false; }
void DoubleAttackSkillModule::TriggerSkill() { AbstractSkillModule::TriggerSkill(); }

}  // namespace Vesk::Gameplay
