#pragma once
// RoomController: one room of a level's chain. The starting room sets itself up on its first
// frame; every other room hides until the room before it is cleared and raises it. A room is
// clear once none of its enemies is left alive and active: fighting stops, its reshuffle slots
// start, each door draws a power-up and the next room rises. Taking a power-up sets up the next
// room and sinks this one out of sight. Leaving takes exactly one: walking into the room's own
// trigger volume (past the doors) without touching a pickup takes the shown one nearest the
// fighter, and once play is handed on no other pickup of the room can be taken.
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class AbstractUpgradeTriggerModule;
class DoorController;
class EnemyController;
struct EnemyDefeated;
struct EnemyPlaced;
class SlotUpgradeReshuffleController;

// A room was cleared; the end room's clear is the level's.
struct RoomCleared {
  bool isLevelEnd = false;
};

class RoomController : public engine::Component {
  RUMBLE_TYPE(RoomController, engine::Component)

 public:
  static constexpr float kHiddenHeight = -5.f;  // world units below the floor of play
  static constexpr float kMoveSeconds = 0.5f;   // rise and sink

  engine::Ref<engine::GameObject> objBackWall;
  engine::Ref<RoomController> roomNext;                   // left empty: the next room after this one (FollowingRoom)
  std::vector<engine::Ref<EnemyController>> listEnemies;  // left empty: the enemies inside
  std::vector<engine::Ref<DoorController>> arrDoors;      // drawn in this order
  bool isStartingRoom = false;
  float fltDelayDoorUpdate = 1.f;                                  // seconds that close the door-drawing routine
  std::vector<engine::Ref<SlotUpgradeReshuffleController>> slots;  // entries may be empty
  std::vector<std::string> listDoorPowerUpName;                    // names on offer, one per drawn door

  void Awake() override;
  void OnEnemyPlaced(const EnemyPlaced& placed);
  void OnEnemyDefeated(const EnemyDefeated& defeated);
  void Start() override;
  void Update() override {}
  void OnTriggerEnter(engine::Collider& other) override;

  virtual void InitializeRoom();
  virtual void CheckRoomClear();
  virtual void ForceRoomClear();
  virtual void TriggerRoomClear();
  virtual void RandomizePowerUp();
  virtual void TriggerNextRoom();
  void SpawnRoom();
  int GetIndexDoor(const DoorController* _door) const;
  bool IsHandedOn() const { return isHandedOn; }

  // What a scene leaves empty, the room fills at creation: listEnemies from the enemies under it
  // (in file order, leaving out those of a room nested inside it) and roomNext from the first
  // room that follows it among its siblings (the scene's roots for a room at the top), unless
  // that room starts on its own: rooms that each start (a gauntlet's arenas) stay apart.
  void FillEmptyLinks();
  std::vector<engine::Ref<EnemyController>> EnemiesInside() const;
  RoomController* FollowingRoom() const;

 protected:
  engine::Routine ChangeDoorPowerUp();
  // Raised or set up before its own first frame (the room before it cleared at once): its first
  // frame must not hide it again.
  bool isCalledIn = false;
  // Play was handed on since the last clear: the room's own volume hands it on once, so walking
  // on past a taken power-up does not set the next room up again.
  bool isHandedOn = false;
  static void SetPlayerFighting(bool on);
  AbstractUpgradeTriggerModule* NearestShownPickup(const engine::Vec3& to) const;
};

}  // namespace Vesk::Gameplay
