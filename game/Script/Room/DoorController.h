#pragma once
// DoorController: one door of a room. Once its room is cleared it shows one of its candidate
// power-up pickups, drawn at random among those whose names no earlier door of the room offers;
// until then its closed-door object stands in the way.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class RoomController;

class DoorController : public engine::Component {
  RUMBLE_TYPE(DoorController, engine::Component)

 public:
  std::vector<engine::Ref<engine::GameObject>> arrObjDoors;  // candidates; a name is a power-up name
  engine::Ref<engine::GameObject> objLockDoor;
  engine::Ref<RoomController> roomController;  // handed over by the room on its first frame

  void InitDoor(RoomController* _room) { roomController = _room; }
  void SetDoor();

 protected:
  void ResetDoors();

 private:
  bool IsOffered(int candidate) const;
  int DrawCandidate() const;
};

}  // namespace Vesk::Gameplay
