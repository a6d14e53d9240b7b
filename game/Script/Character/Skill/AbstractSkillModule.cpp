#include "Script/Character/Skill/AbstractSkillModule.h"

namespace Vesk::Gameplay {

void AbstractSkillModule::Start() {}
bool AbstractSkillModule::CheckTarget() { return false; }
bool AbstractSkillModule::CheckChance() { return false; }
void AbstractSkillModule::TriggerSkill() {}
void AbstractSkillModule::TriggerEndSkill() {}

}  // namespace Vesk::Gameplay
