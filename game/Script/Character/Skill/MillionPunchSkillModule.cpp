#include "Script/Character/Skill/MillionPunchSkillModule.h"

namespace Vesk::Gameplay {

void MillionPunchSkillModule::Update() {}
bool MillionPunchSkillModule::CheckChance() { return false; }
void MillionPunchSkillModule::TriggerSkill() { AbstractSkillModule::TriggerSkill(); }
void MillionPunchSkillModule::TriggerEndSkill() { AbstractSkillModule::TriggerEndSkill(); }
void MillionPunchSkillModule::OnEndSkill() {}
void MillionPunchSkillModule::ResetCount() {}
void MillionPunchSkillModule::UpdateIcon() {}

}  // namespace Vesk::Gameplay
