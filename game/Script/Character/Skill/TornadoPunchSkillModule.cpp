#include "Script/Character/Skill/TornadoPunchSkillModule.h"

namespace Vesk::Gameplay {

void TornadoPunchSkillModule::Update() {}
bool TornadoPunchSkillModule::CheckChance() { return false; }
void TornadoPunchSkillModule::TriggerSkill() { AbstractSkillModule::TriggerSkill(); }
void TornadoPunchSkillModule::TriggerEndSkill() { AbstractSkillModule::TriggerEndSkill(); }
void TornadoPunchSkillModule::OnEndSkill() {}
void TornadoPunchSkillModule::OnStunPhase() {}

}  // namespace Vesk::Gameplay
