#include "Script/UI/BossHealthBarController.h"

namespace Vesk::Gameplay {

void BossHealthBarController::Start() {}
void BossHealthBarController::Update() {}
void BossHealthBarController::PlayMotion(bool) {}

}  // namespace Vesk::Gameplay
