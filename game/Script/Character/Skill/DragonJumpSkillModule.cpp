#include "Script/Character/Skill/DragonJumpSkillModule.h"

namespace Vesk::Gameplay {

bool DragonJumpSkillModule::CheckChance() { return false; }
void DragonJumpSkillModule::TriggerSkill() { AbstractSkillModule::TriggerSkill(); }
void DragonJumpSkillModule::TriggerEndSkill() { AbstractSkillModule::TriggerEndSkill(); }

}  // namespace Vesk::Gameplay
