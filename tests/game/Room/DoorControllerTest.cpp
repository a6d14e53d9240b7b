// The doors' power-up draw: different power-ups at doors sharing candidates, a single candidate
// that may repeat, a door without candidates, and a door whose every candidate is already taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/Room/RoomFixture.h"

namespace {

using namespace gametest;

TEST_F(RoomTest, ThreeDoorsSharingThreeCandidatesShowThreeDifferentPowerUps) {
  std::set<std::vector<std::string>> orders;
  // Three power-ups have six possible orders, so thirty rounds with a single order would mean the
  // draw is not random. The fixture's fixed seed makes the outcome repeatable.
  for (int round = 0; round < 30; ++round) {
    RoomController& room = MakeRoom("Room " + std::to_string(round), true);
    std::vector<DoorController*> doors;
    for (const char* name : {"Left", "Middle", "Right"})
      doors.push_back(&AddDoor(room, name, {"PowerUp", "HealthUp", "Knockback"}));
    // The draw runs in this tick, so the doors have to be added before it.
    Tick();
    std::set<std::string> names(room.listDoorPowerUpName.begin(), room.listDoorPowerUpName.end());
    ASSERT_EQ(room.listDoorPowerUpName.size(), 3u);
    EXPECT_EQ(names.size(), 3u);
    for (std::size_t d = 0; d < doors.size(); ++d) {
      ASSERT_EQ(Shown(*doors[d]).size(), 1u);
      EXPECT_EQ(Shown(*doors[d])[0], room.listDoorPowerUpName[d]) << "the list follows door order";
      EXPECT_FALSE(doors[d]->objLockDoor->activeSelf());
    }
    orders.insert(room.listDoorPowerUpName);
  }
  EXPECT_GT(orders.size(), 1u) << "the order is random";
}

TEST_F(RoomTest, ADoorWithOneCandidateShowsItEvenWhenAnEarlierDoorOffersIt) {
  RoomController& room = MakeRoom("Room", true);
  AddDoor(room, "First", {"PowerUp"});
  DoorController& second = AddDoor(room, "Second", {"PowerUp"});
  Tick();
  // A door with a single candidate has no other choice, so the rule against repeats gives way and
  // the name is listed twice.
  EXPECT_EQ(room.listDoorPowerUpName, (std::vector<std::string>{"PowerUp", "PowerUp"}));
  EXPECT_EQ(Shown(second), std::vector<std::string>{"PowerUp"});
}

TEST_F(RoomTest, ADoorWithoutCandidatesStaysClosedAndLaterEntriesMoveForward) {
  RoomController& room = MakeRoom("Room", true);
  DoorController& empty = AddDoor(room, "Empty", {});
  AddDoor(room, "Full", {"Evasion"});
  Tick();
  EXPECT_TRUE(empty.objLockDoor->activeSelf());
  // A door that draws nothing adds no entry, so a position in the list is not always a door index:
  // entry 0 belongs to the second door here.
  EXPECT_EQ(room.listDoorPowerUpName, std::vector<std::string>{"Evasion"});
}

TEST_F(RoomTest, ADoorWhoseCandidatesAreAllOnOfferShowsOneAnywayAndWarnsNamingRoomAndDoor) {
  RoomController& room = MakeRoom("Hall", true);
  AddDoor(room, "First", {"PowerUp"});
  AddDoor(room, "Second", {"HealthUp"});
  // The first two doors have no choice and use up both of this door's candidates.
  DoorController& third = AddDoor(room, "Third", {"PowerUp", "HealthUp"});
  std::vector<std::string> warnings;
  auto id = engine::Log::Subscribe([&](const std::string& message, const std::string&, engine::LogType type) {
    if (type == engine::LogType::Warning) warnings.push_back(message);
  });
  Tick();
  // The listener holds a reference to the local warnings list, so it has to go before the test
  // ends.
  engine::Log::Unsubscribe(id);
  ASSERT_EQ(room.listDoorPowerUpName.size(), 3u) << "the draw ends";
  EXPECT_EQ(Shown(third).size(), 1u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Hall"), std::string::npos);
  EXPECT_NE(warnings[0].find("Third"), std::string::npos);
}

TEST_F(RoomTest, TheRoomCheckRefusesDoorsThatEarlierDoorsCanEmpty) {
  RoomController& good = MakeRoom("Good");
  // Two earlier doors can take at most two of the three candidates, so one is left for the last
  // door.
  for (const char* name : {"A", "B", "C"}) AddDoor(good, name, {"PowerUp", "HealthUp", "Knockback"});
  RoomController& bad = MakeRoom("Bad");
  AddDoor(bad, "A", {"PowerUp"});
  AddDoor(bad, "B", {"HealthUp"});
  // Doors A and B can take both candidates and leave C none of its own. The check finds this from
  // the setup, without a tick or a draw.
  AddDoor(bad, "C", {"PowerUp", "HealthUp"});
  const engine::TypeInfo* info = engine::TypeRegistry::Get().Find<RoomController>();
  ASSERT_TRUE(info && info->check);
  std::vector<std::string> problems;
  info->check(&static_cast<engine::Component&>(good), problems);
  EXPECT_TRUE(problems.empty());
  info->check(&static_cast<engine::Component&>(bad), problems);
  ASSERT_EQ(problems.size(), 1u);
  // rfind with position 0 matches only at the start, so the message must begin with the door's
  // zero-based index, 2 for C.
  EXPECT_EQ(problems[0].rfind("arrDoors[2]", 0), 0u) << problems[0];
}

}  // namespace
