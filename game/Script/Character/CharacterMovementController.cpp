#include "Script/Character/CharacterMovementController.h"

namespace Vesk::Gameplay {

void CharacterMovementController::Awake() {}
void CharacterMovementController::Start() {}
void CharacterMovementController::Update() {}

}  // namespace Vesk::Gameplay
