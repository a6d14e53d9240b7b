#include "Script/Animator/AttackTypeRandomizerModule.h"

void AttackTypeRandomizerModule::OnStateEnter(engine::Animator&) {}
