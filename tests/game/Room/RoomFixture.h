/*
 * Builds small levels out of bare objects and wires them by hand into the fields a scene would
 * fill. The constructor makes the level manager and the player first, so they exist before any
 * room. A test then adds rooms, enemies and doors, links `roomNext` itself, and ticks; the
 * starting room sets itself up on that first tick, so the wiring has to be finished by then. Shown
 * and Kill serve the part after it, reading what a draw switched on and causing the deaths that
 * clear a room.
 */
#pragma once
// Rooms built in code: a player controller, a level manager, rooms with dummies for enemies,
// doors with named candidates and reshuffle slots.
#include <string>
#include <vector>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/LevelManager.h"
#include "Script/Room/DoorController.h"
#include "Script/Room/RoomController.h"
#include "engine/physics/SphereCollider.h"
#include "game/GameFixture.h"

namespace gametest {

using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::CharacterStatusModule;
using Vesk::Gameplay::DoorController;
using Vesk::Gameplay::EnemyController;
using Vesk::Gameplay::LevelManager;
using Vesk::Gameplay::RoomController;

class RoomTest : public GameTest {
 protected:
  RoomTest() {
    Playing();
    level = &engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
    engine::GameObject& playerObject = engine::GameObject::Create("Player");
    playerObject.SetTag("Player");
    playerObject.AddComponent<CharacterStatusModule>().fltHealth = 100.f;
    player = &playerObject.AddComponent<CharacterController>();
  }

  // The type parameter lets a test put a class derived from RoomController in the room's place.
  template <class Room = RoomController>
  Room& MakeRoom(const std::string& name, bool starting = false) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& room = go.AddComponent<Room>();
    room.isStartingRoom = starting;
    room.objBackWall = &engine::GameObject::Create(name + " Wall", &go.transform());
    // Off from the start, so an active wall later shows that the room was set up.
    room.objBackWall->SetActive(false);
    return room;
  }

  EnemyController& AddEnemy(RoomController& room, const std::string& name) {
    engine::GameObject& go = engine::GameObject::Create(name, &room.transform());
    go.SetTag("Enemy");
    go.AddComponent<CharacterStatusModule>().fltHealth = 10.f;
    auto& enemy = go.AddComponent<EnemyController>();
    room.listEnemies.push_back(&enemy);
    return enemy;
  }

  // A door whose candidates carry the given names (the power-up names).
  DoorController& AddDoor(RoomController& room, const std::string& name, const std::vector<std::string>& candidates) {
    engine::GameObject& go = engine::GameObject::Create(name, &room.transform());
    auto& door = go.AddComponent<DoorController>();
    door.objLockDoor = &engine::GameObject::Create(name + " Lock", &go.transform());
    for (const std::string& c : candidates) {
      engine::GameObject& pickup = engine::GameObject::Create(c, &go.transform());
      // Candidates start hidden, so whatever Shown returns was switched on by a draw.
      pickup.SetActive(false);
      door.arrObjDoors.push_back(&pickup);
    }
    room.arrDoors.push_back(&door);
    return door;
  }

  static std::vector<std::string> Shown(const DoorController& door) {
    std::vector<std::string> out;
    for (const auto& c : door.arrObjDoors)
      if (c->activeSelf()) out.push_back(c->name());
    return out;
  }

  // Health goes to zero before the death is triggered, so the status agrees with itself when the
  // death is handled. Tests tick or set up the room afterwards to see it react.
  static void Kill(EnemyController& enemy) {
    enemy.status->fltCurrentHealth = 0.f;
    enemy.status->TriggerDeath();
  }

  LevelManager* level = nullptr;
  CharacterController* player = nullptr;
};

}  // namespace gametest
