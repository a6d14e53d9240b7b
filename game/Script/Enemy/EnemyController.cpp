#include "Script/Enemy/EnemyController.h"

#include "Script/Enemy/MiniHealthBarController.h"

namespace Vesk::Gameplay {

void EnemyController::Awake() {}
void EnemyController::Update() {}
void EnemyController::InitializeEnemy() { isInit = true; }
void EnemyController::ShowHUD() {}
void EnemyController::HideHUD() {}
void EnemyController::SetHUDStatus() {}

}  // namespace Vesk::Gameplay
