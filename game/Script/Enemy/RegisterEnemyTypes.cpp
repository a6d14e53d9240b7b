#include "GameTypes.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Enemy/MiniHealthBarController.h"
#include "Script/Room/RoomController.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Vesk {

using namespace Gameplay;

void RegisterEnemyTypes(engine::TypeRegistry& registry) {
  registry.Component<MiniHealthBarController>("MiniHealthBarController")
      .Field("sliderHealth", &MiniHealthBarController::sliderHealth)
      .Field("healthFlash", &MiniHealthBarController::healthFlash)
      .Field("status", &MiniHealthBarController::status)
      .Method("Show", &MiniHealthBarController::Show)
      .Method("Hide", &MiniHealthBarController::Hide);
  registry.Component<EnemyController>("EnemyController")
      .Field("isBoss", &EnemyController::isBoss)
      .Field("isCanBePushed", &EnemyController::isCanBePushed)
      .Method("InitializeEnemy", &EnemyController::InitializeEnemy)
      .Method("ShowHUD", &EnemyController::ShowHUD)
      .Method("HideHUD", &EnemyController::HideHUD)
      .Method("SetHUDStatus", &EnemyController::SetHUDStatus);
}

}  // namespace Vesk
