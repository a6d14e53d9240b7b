// The room's states: set-up of the starting room, hidden rooms, clears (at set-up, by a boss, again
// on a later death), the rise and sink of rooms and the room's own trigger volume.
#include <gtest/gtest.h>

#include "Script/Room/SlotUpgradeReshuffleController.h"
#include "engine/physics/BoxCollider.h"
#include "game/Room/RoomFixture.h"

namespace {

using namespace gametest;

// A single tick is enough for both halves: the starting room sets up its wall, its enemy and the
// player's abilities, while the other room switches itself off with its enemy untouched.
TEST_F(RoomTest, TheStartingRoomSetsItselfUpAndEveryOtherRoomHides) {
  RoomController& first = MakeRoom("First", true);
  RoomController& second = MakeRoom("Second");
  first.roomNext = &second;
  EnemyController& grunt = AddEnemy(first, "Grunt");
  EnemyController& later = AddEnemy(second, "Later");
  Tick();
  // The sub-stage goes up by one with each room set-up, so 1 means that only the starting room has
  // been through it.
  EXPECT_EQ(level->intSubStage, 1);
  EXPECT_TRUE(first.objBackWall->activeSelf());
  EXPECT_TRUE(grunt.isInit);
  EXPECT_TRUE(player->canAttack);
  EXPECT_TRUE(player->canSkill);
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_FALSE(second.gameObject().activeSelf());
  EXPECT_FALSE(later.isInit);
  EXPECT_FALSE(second.objBackWall->activeSelf());
}

// A level written as a short list of rooms: what it leaves empty, each room fills as it wakes.
// The level is built switched off, so that every room wakes with the whole level in place, as
// after a scene load.
TEST_F(RoomTest, ARoomLeftEmptyTakesTheEnemiesUnderItAndTheRoomAfterIt) {
  engine::GameObject& levelRoot = engine::GameObject::Create("Level");
  levelRoot.SetActive(false);
  // Unlike MakeRoom and AddEnemy, these helpers write nothing into `listEnemies` or `roomNext`,
  // because filling them is what is being tested.
  const auto room = [](const std::string& name, engine::GameObject& parent, bool starting = false) -> RoomController& {
    auto& r = engine::GameObject::Create(name, &parent.transform()).AddComponent<RoomController>();
    r.isStartingRoom = starting;
    return r;
  };
  const auto enemy = [](const std::string& name, engine::GameObject& parent) -> EnemyController& {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
    go.AddComponent<CharacterStatusModule>().fltHealth = 10.f;
    return go.AddComponent<EnemyController>();
  };
  RoomController& first = room("First", levelRoot, true);
  engine::GameObject::Create("Lights", &levelRoot.transform());  // not a room: the chain passes over it
  RoomController& second = room("Second", levelRoot);
  RoomController& arena = room("Arena", levelRoot, true);  // starts on its own: no room leads to it
  EnemyController& grunt = enemy("Grunt", first.gameObject());
  // Sits one object deeper than the grunt, under a plain object, to show that the search goes
  // below direct children.
  EnemyController& hatchling = enemy("Hatchling", engine::GameObject::Create("Nest", &first.transform()));
  // A room inside a room: the guard under it belongs to the annex, so the outer room must not list
  // it too.
  RoomController& annex = room("Annex", first.gameObject());
  EnemyController& guard = enemy("Guard", annex.gameObject());
  EnemyController& later = enemy("Later", second.gameObject());
  EnemyController& keeper = enemy("Keeper", arena.gameObject());
  enemy("Unlisted", arena.gameObject());
  arena.listEnemies = {&keeper};  // what a scene sets stays as it is
  arena.roomNext = &second;
  // Wakes every room at once, with lists, flags and siblings already in place.
  levelRoot.SetActive(true);
  using Enemies = std::vector<engine::Ref<EnemyController>>;
  EXPECT_EQ(first.listEnemies, (Enemies{&grunt, &hatchling})) << "in file order, the annex's guard left out";
  EXPECT_EQ(annex.listEnemies, (Enemies{&guard}));
  EXPECT_EQ(second.listEnemies, (Enemies{&later}));
  EXPECT_EQ(arena.listEnemies, (Enemies{&keeper}));
  EXPECT_EQ(first.roomNext.get(), &second);
  // The sibling after it is the arena, but a starting room is not taken as a next room, so the
  // link stays empty.
  EXPECT_EQ(second.roomNext.get(), nullptr);
  EXPECT_EQ(annex.roomNext.get(), nullptr) << "nothing follows it among its siblings";
  EXPECT_EQ(arena.roomNext.get(), &second);
  Tick();
  EXPECT_TRUE(grunt.isInit && hatchling.isInit) << "the starting room sets up the enemies it found";
  EXPECT_FALSE(guard.isInit);
}

TEST_F(RoomTest, ARoomWhoseEnemiesAreGoneClearsInsideItsSetUp) {
  RoomController& first = MakeRoom("First", true);
  RoomController& second = MakeRoom("Second");
  RoomController& third = MakeRoom("Third");
  first.roomNext = &second;
  second.roomNext = &third;
  // A living guard keeps the first room from clearing on the tick, which would raise the second
  // room before the test does so by hand.
  AddEnemy(first, "Guard");
  EnemyController& dead = AddEnemy(second, "Dead");
  EnemyController& away = AddEnemy(second, "Away");
  AddDoor(second, "Door", {"PowerUp", "HealthUp"});
  Tick();
  ASSERT_FALSE(third.gameObject().activeSelf());
  second.SpawnRoom();
  Kill(dead);
  // One enemy is dead and the other merely switched off; both count as gone when the room is set
  // up.
  away.gameObject().SetActive(false);

  // No tick follows, so everything checked below has to happen inside this one call.
  second.InitializeRoom();
  EXPECT_TRUE(second.listEnemies.empty());
  EXPECT_EQ(second.listDoorPowerUpName.size(), 1u) << "doors drawn within the set-up";
  EXPECT_TRUE(third.gameObject().activeSelf()) << "the next room rises within the set-up";
  // The first room's set-up had switched both abilities on, so the clear is what takes them away.
  EXPECT_FALSE(player->canAttack);
  EXPECT_FALSE(player->canSkill);
  EXPECT_EQ(level->intSubStage, 2);
}

// Two deaths give two clears: the boss's ends the room although the minion lives, and the minion's
// repeats the whole clear. State is altered between them so that the second run leaves a visible
// mark.
TEST_F(RoomTest, ABossDeathClearsWithOthersAliveAndALaterDeathClearsAgain) {
  RoomController& room = MakeRoom("Room", true);
  RoomController& next = MakeRoom("Next");
  room.roomNext = &next;
  EnemyController& boss = AddEnemy(room, "Boss");
  boss.isBoss = true;
  EnemyController& minion = AddEnemy(room, "Minion");
  DoorController& door = AddDoor(room, "Door", {"PowerUp", "HealthUp", "Knockback"});
  engine::GameObject& slotObject = engine::GameObject::Create("Slot", &room.transform());
  auto& slot = slotObject.AddComponent<Vesk::Gameplay::SlotUpgradeReshuffleController>();
  slot.intGemStartingPrice = 10;
  // 100 gems cover the price of 10, so the slot does not break on arrival as one too dear would.
  manager_->GetGem(100);
  // Starts switched off, so that finding it on later proves the clear did it.
  slotObject.SetActive(false);
  room.slots = {&slot, nullptr};  // an empty entry is skipped
  Tick();
  ASSERT_FALSE(next.gameObject().activeSelf());

  Kill(boss);
  Tick();
  EXPECT_FALSE(minion.status->isDead);
  EXPECT_TRUE(next.gameObject().activeSelf());
  EXPECT_TRUE(slotObject.activeSelf());
  EXPECT_EQ(slot.intGemPriceNow, 10);
  EXPECT_EQ(room.listDoorPowerUpName.size(), 1u);
  // Stands for a price raised by use; only a fresh start of the slot brings it back to 10.
  slot.intGemPriceNow = 25;
  EXPECT_EQ(Shown(door).size(), 1u);

  // Hidden by hand, since the first clear already raised it and a second raise would otherwise not
  // show.
  next.gameObject().SetActive(false);
  Kill(minion);
  Tick();
  EXPECT_TRUE(next.gameObject().activeSelf()) << "the clear runs again and raises the next room again";
  EXPECT_EQ(slot.intGemPriceNow, 10) << "the slot is started again";
  // The size would be 2 if the second draw added to the old list instead of replacing it.
  EXPECT_EQ(room.listDoorPowerUpName.size(), 1u) << "a fresh list for the new draw";
  EXPECT_EQ(Shown(door).size(), 1u);
}

TEST_F(RoomTest, ARoomWithoutNextDrawsItsDoorsAndRaisesNothing) {
  RoomController& room = MakeRoom("Last", true);
  // A single candidate makes the random draw certain. With no enemies in the room, the first tick
  // clears it and the draw follows at once.
  DoorController& door = AddDoor(room, "Door", {"PowerUp"});
  Tick();
  EXPECT_EQ(Shown(door), std::vector<std::string>{"PowerUp"});
  EXPECT_FALSE(door.objLockDoor->activeSelf());
  // Even with no room to hand play to, this room still sinks and switches itself off; 0.6 seconds
  // outlasts the half-second move.
  room.TriggerNextRoom();
  TickSeconds(0.6f);
  EXPECT_FALSE(room.gameObject().activeSelf());
}

TEST_F(RoomTest, ARisingRoomStartsFiveBelowAndReachesItsPlaceInHalfASecond) {
  RoomController& first = MakeRoom("First", true);
  RoomController& second = MakeRoom("Second");
  // Non-zero x and z show that the rise changes the height alone.
  second.transform().SetPosition({3, 0, 20});
  first.roomNext = &second;
  AddEnemy(second, "Grunt");
  // Keeps the first room uncleared, so the only rise is the one started by SpawnRoom below.
  AddEnemy(first, "Guard");
  Tick();
  second.SpawnRoom();
  EXPECT_TRUE(second.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(second.transform().position().y, -5.f);
  EXPECT_FLOAT_EQ(second.transform().position().x, 3.f);
  EXPECT_FLOAT_EQ(second.transform().position().z, 20.f);
  // Halfway through, only the bounds are checked, which leaves the curve of the movement free. The
  // further 0.3 seconds make 0.55 in all, just past the end.
  TickSeconds(0.25f);
  float halfway = second.transform().position().y;
  EXPECT_GT(halfway, -5.f);
  EXPECT_LT(halfway, 0.f);
  TickSeconds(0.3f);
  EXPECT_FLOAT_EQ(second.transform().position().y, 0.f);
  EXPECT_FALSE(second.objBackWall->activeSelf()) << "risen, waiting: not yet set up";
}

TEST_F(RoomTest, HandingPlayOnSetsUpTheNextRoomAndSinksThisOneOutOfSight) {
  RoomController& first = MakeRoom("First", true);
  RoomController& second = MakeRoom("Second");
  first.roomNext = &second;
  AddEnemy(second, "Grunt");
  Tick();  // first clears at once (no enemies) and raises second
  // Lets the second room finish rising before play is handed on.
  TickSeconds(0.6f);
  ASSERT_EQ(level->intSubStage, 1);

  // The next room is set up within this call, whereas sinking takes half a second, so the old room
  // stays switched on until it is down.
  first.TriggerNextRoom();
  EXPECT_EQ(level->intSubStage, 2);
  EXPECT_TRUE(second.objBackWall->activeSelf());
  EXPECT_TRUE(player->canAttack);
  TickSeconds(0.25f);
  EXPECT_LT(first.transform().position().y, 0.f);
  EXPECT_GT(first.transform().position().y, -5.f);
  EXPECT_TRUE(first.gameObject().activeSelf());
  TickSeconds(0.3f);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(first.transform().position().y, -5.f);
}

TEST_F(RoomTest, ThePlayerWalkingIntoTheRoomsVolumeHandsPlayOn) {
  RoomController& first = MakeRoom("First", true);
  RoomController& second = MakeRoom("Second");
  first.roomNext = &second;
  AddEnemy(second, "Grunt");
  Tick();
  engine::GameObject& enemyThing = engine::GameObject::Create("Bullet");
  enemyThing.SetTag("Enemy");
  // The trigger is called directly with a collider whose tag is the only thing that matters here.
  // The first room has already cleared, so the wrong tag is the sole reason for the refusal.
  first.OnTriggerEnter(enemyThing.AddComponent<engine::BoxCollider>());
  EXPECT_EQ(level->intSubStage, 1) << "only the player hands play on";
  engine::GameObject& feet = engine::GameObject::Create("Feet");
  feet.SetTag("Player");
  auto& feetCollider = feet.AddComponent<engine::BoxCollider>();
  first.OnTriggerEnter(feetCollider);
  EXPECT_EQ(level->intSubStage, 2);
  // The same collider enters again without a new clear in between, so the count must not move.
  first.OnTriggerEnter(feetCollider);
  EXPECT_EQ(level->intSubStage, 2) << "the volume hands play on once per clear";
  // The once-per-clear limit belongs to the volume, not to TriggerNextRoom, so a direct call
  // raises the count from 2 to 3.
  first.TriggerNextRoom();  // a second power-up of the same room still sets the next room up again
  EXPECT_EQ(level->intSubStage, 3);
}

// The index is the door's place in `arrDoors`, the order of the AddDoor calls. A door of another
// room gives -1, and callers have to check for that before indexing. No tick is needed for the
// lookup.
TEST_F(RoomTest, GetIndexDoorFindsItsDoorsAndAnswersMinusOneForAStranger) {
  RoomController& room = MakeRoom("Room", true);
  DoorController& a = AddDoor(room, "A", {"PowerUp"});
  DoorController& b = AddDoor(room, "B", {"HealthUp"});
  RoomController& other = MakeRoom("Other");
  DoorController& stranger = AddDoor(other, "C", {"Evasion"});
  EXPECT_EQ(room.GetIndexDoor(&a), 0);
  EXPECT_EQ(room.GetIndexDoor(&b), 1);
  EXPECT_EQ(room.GetIndexDoor(&stranger), -1);
}

}  // namespace
