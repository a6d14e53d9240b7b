#include "GameTypes.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Room/RoomController.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterRoomTypes(engine::TypeRegistry& registry) {
  registry.Component<RoomController>("RoomController")
      .Field("objBackWall", &RoomController::objBackWall)
      .Field("roomNext", &RoomController::roomNext)
      .Field("listEnemies", &RoomController::listEnemies)
      .Field("isStartingRoom", &RoomController::isStartingRoom)
      .Method("InitializeRoom", &RoomController::InitializeRoom)
      .Method("CheckRoomClear", &RoomController::CheckRoomClear)
      .Method("ForceRoomClear", &RoomController::ForceRoomClear)
      .Method("TriggerRoomClear", &RoomController::TriggerRoomClear);
}

}  // namespace Vesk
