/*
 * Picks one candidate object for a door and shows it, using the room's list of names as memory
 * shared between its doors. SetDoor hides everything, draws a candidate not yet on that list,
 * shows it and adds its name. Doors set later therefore avoid what earlier ones took, and InitDoor
 * must have supplied the room for this to work.
 */
#include "Script/Room/DoorController.h"

#include <algorithm>

#include "Script/Room/RoomController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void DoorController::Bind(engine::Binder<DoorController>& b) {
  b.Field(BIND(arrObjDoors));
  b.Field(BIND(objLockDoor));
  b.Method(BIND(SetDoor));
}

void DoorController::ResetDoors() {
  if (objLockDoor) objLockDoor->SetActive(false);
  for (auto& candidate : arrObjDoors)
    if (candidate) candidate->SetActive(false);
}

bool DoorController::IsOffered(int candidate) const {
  const auto& object = arrObjDoors[static_cast<std::size_t>(candidate)];
  // Without a room there is no list to compare with, so nothing counts as taken.
  if (!roomController || !object) return false;
  const auto& names = roomController->listDoorPowerUpName;
  return std::find(names.begin(), names.end(), object->name()) != names.end();
}

int DoorController::DrawCandidate() const {
  const int n = static_cast<int>(arrObjDoors.size());
  int i = engine::Random::Range(0, n);
  if (n < 2) return i;  // a single candidate is shown even when another door offers it
  bool anyFree = false;
  // One free candidate is enough for the redraw loop below to be able to end: with three
  // candidates and two taken, it draws until it hits the third.
  for (int k = 0; k < n && !anyFree; ++k) anyFree = !IsOffered(k);
  if (!anyFree) {
    // Redrawing could never end; the validator refuses such content, play shows a repeat.
    engine::Log::Warning("Room '" + (roomController ? roomController->gameObject().name() : std::string("?")) +
                         "', door '" + gameObject().name() +
                         "': every candidate is already on offer at an earlier door; showing one again");
    return i;
  }
  while (IsOffered(i)) i = engine::Random::Range(0, n);
  return i;
}

void DoorController::SetDoor() {
  if (arrObjDoors.empty()) return;  // stays closed, adds no name
  ResetDoors();
  const int i = DrawCandidate();
  engine::GameObject* chosen = arrObjDoors[static_cast<std::size_t>(i)].get();
  if (!chosen) return;
  chosen->SetActive(true);
  // Recorded only once the object is shown, so a door that shows nothing blocks no name for the
  // others.
  if (roomController) roomController->listDoorPowerUpName.push_back(chosen->name());
}

}  // namespace Vesk::Gameplay
