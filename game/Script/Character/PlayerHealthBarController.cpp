/*
 * Forwards updates to the base bar; its empty Start replaces the inherited one.
 */
#include "Script/Character/PlayerHealthBarController.h"

namespace Vesk::Gameplay {

void PlayerHealthBarController::Start() {}
void PlayerHealthBarController::Update() { MiniHealthBarController::Update(); }

}  // namespace Vesk::Gameplay
