#pragma once
// RoomController: one room of a level. This is the room's core: it starts its enemies and allows
// fighting when set up, and forbids fighting once no enemy of it is left alive and active. Doors,
// power-up draws and the rise of the next room come with the room flow.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class EnemyController;

class RoomController : public engine::Component {
  RUMBLE_TYPE(RoomController, engine::Component)

 public:
  engine::Ref<engine::GameObject> objBackWall;
  engine::Ref<RoomController> roomNext;
  std::vector<engine::Ref<EnemyController>> listEnemies;
  bool isStartingRoom = false;
  bool isCleared = false;

  void Start() override;
  virtual void InitializeRoom();
  virtual void CheckRoomClear();
  virtual void ForceRoomClear();
  virtual void TriggerRoomClear();
};

}  // namespace Vesk::Gameplay
