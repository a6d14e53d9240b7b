// Leaving a cleared room takes exactly one power-up: walking past the doors takes the pickup
// nearest the fighter, and once one is taken no other pickup of the room can be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Script/Room/UpgradeTrigger/HealTriggerModule.h"
#include "engine/core/EventBus.h"
#include "engine/physics/BoxCollider.h"
#include "game/Room/RoomFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::AbstractUpgradeTriggerModule;
using Vesk::Gameplay::HealTriggerModule;
using Vesk::Gameplay::PowerUpTaken;

// Stands in for the HUD: the power-ups it is told were taken.
class TakenPowerUps : public engine::Component {
 public:
  std::vector<std::string> names;
  void Awake() override { engine::EventBus::Listen(*this, &TakenPowerUps::OnTaken); }
  void OnTaken(const PowerUpTaken& taken) { names.emplace_back(taken.pickupName); }
};

class LeavingTest : public RoomTest {
 protected:
  LeavingTest() {
    taken = &engine::GameObject::Create("Hud").AddComponent<TakenPowerUps>();
    feet = &engine::GameObject::Create("Feet");
    feet->SetTag("Player");
    feetCollider = &feet->AddComponent<engine::BoxCollider>();
  }
  // A cleared starting room with a door on the left and one on the right, each showing a heal.
  RoomController& ClearedRoomWithTwoDoors() {
    RoomController& room = MakeRoom("Room", true);
    RoomController& next = MakeRoom("Next");
    room.roomNext = &next;
    AddEnemy(next, "Grunt");
    for (auto [name, x] : {std::pair{"Left", -3.f}, std::pair{"Right", 3.f}}) {
      DoorController& door = AddDoor(room, name, {std::string(name) + " Heal"});
      door.transform().SetPosition({x, 0, 6});
      door.arrObjDoors[0]->AddComponent<HealTriggerModule>();
    }
    Tick();
    return room;
  }
  AbstractUpgradeTriggerModule& Pickup(RoomController& room, int door) {
    return *room.arrDoors[static_cast<std::size_t>(door)]->arrObjDoors[0]->GetComponent<AbstractUpgradeTriggerModule>();
  }

  TakenPowerUps* taken = nullptr;
  engine::GameObject* feet = nullptr;
  engine::BoxCollider* feetCollider = nullptr;
};

TEST_F(LeavingTest, WalkingPastTheDoorsTakesThePickupNearestTheFighter) {
  for (auto [x, expected] : {std::pair{-2.5f, "Left Heal"}, std::pair{1.f, "Right Heal"}}) {
    RoomController& room = ClearedRoomWithTwoDoors();
    taken->names.clear();
    feet->transform().SetPosition({x, 0, 8});
    room.OnTriggerEnter(*feetCollider);
    EXPECT_EQ(taken->names, std::vector<std::string>{expected}) << "walking out at x " << x;
    EXPECT_EQ(level->intSubStage, 2) << "the next room starts once";
    engine::Destroy(room.gameObject());
    engine::Destroy(room.roomNext->gameObject());
    level->intSubStage = 0;
    Tick();
  }
}

TEST_F(LeavingTest, OncePlayIsHandedOnNoOtherPickupOfTheRoomIsTaken) {
  RoomController& room = ClearedRoomWithTwoDoors();
  Pickup(room, 0).OnTriggerEnter(*feetCollider);
  Pickup(room, 1).OnTriggerEnter(*feetCollider);
  room.OnTriggerEnter(*feetCollider);
  EXPECT_EQ(taken->names, std::vector<std::string>{"Left Heal"});
  EXPECT_EQ(level->intSubStage, 2);
}

TEST_F(LeavingTest, ARoomWithoutDoorsIsLeftThroughItsVolumeWithoutAPickup) {
  RoomController& room = MakeRoom("Corridor", true);
  RoomController& next = MakeRoom("Next");
  room.roomNext = &next;
  AddEnemy(next, "Grunt");
  Tick();
  room.OnTriggerEnter(*feetCollider);
  EXPECT_TRUE(taken->names.empty());
  EXPECT_EQ(level->intSubStage, 2);
}

}  // namespace
