#include "Script/Character/Skill/WheelPunchSkillModule.h"

namespace Vesk::Gameplay {

void WheelPunchSkillModule::Update() {}
bool WheelPunchSkillModule::CheckChance() { return false; }
void WheelPunchSkillModule::TriggerSkill() { AbstractSkillModule::TriggerSkill(); }
void WheelPunchSkillModule::TriggerEndSkill() { AbstractSkillModule::TriggerEndSkill(); }
void WheelPunchSkillModule::OnEndSkill() {}

}  // namespace Vesk::Gameplay
