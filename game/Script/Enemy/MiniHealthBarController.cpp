/*
 * SetStatus replaces the status held before, and passing null leaves the bar with none.
 */
#include "Script/Enemy/MiniHealthBarController.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

void MiniHealthBarController::SetStatus(CharacterStatusModule* s) { status = s; }
void MiniHealthBarController::Update() {}
void MiniHealthBarController::Show() {}
void MiniHealthBarController::Hide() {}

}  // namespace Vesk::Gameplay
