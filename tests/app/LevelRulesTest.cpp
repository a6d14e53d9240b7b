// The level rules on small levels built from fixture types that carry the game's designer names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelRules.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TempContent.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneLoader.h"

namespace levelfixture {

// Makes a component with no fields. Bind is defined even though it is empty, because RUMBLE_TYPE
// declares it for each type. Types that do bind fields are written out below instead.
#define LEVEL_FIXTURE(Type, BaseType) \
  class Type : public BaseType {      \
    RUMBLE_TYPE(Type, BaseType)       \
  };                                  \
  void Type::Bind(engine::Binder<Type>&) {}

// The order matters: AbstractUpgradeTriggerModule must precede the two modules derived from it,
// and types held in a Ref further down are declared here first. The names are matched as text in
// the JSON and in the expected messages, so a rename has to reach all three.
LEVEL_FIXTURE(LevelManager, engine::Component)
LEVEL_FIXTURE(Combo, engine::Component)
LEVEL_FIXTURE(BossHealthBarController, engine::Component)
LEVEL_FIXTURE(CharacterController, engine::Component)
LEVEL_FIXTURE(PowerUpSmallIcon, engine::Component)
LEVEL_FIXTURE(AbstractUpgradeTriggerModule, engine::Component)
LEVEL_FIXTURE(PowerUpTriggerModule, AbstractUpgradeTriggerModule)
LEVEL_FIXTURE(HealTriggerModule, AbstractUpgradeTriggerModule)

class UIController : public engine::Component {
  RUMBLE_TYPE(UIController, engine::Component)

 public:
  // The bar that the end room's first boss uses. It may stay empty as long as no such boss exists.
  engine::Ref<BossHealthBarController> bossHP;
};
void UIController::Bind(engine::Binder<UIController>& b) { b.Field(BIND(bossHP)); }

class EnemyController : public engine::Component {
  RUMBLE_TYPE(EnemyController, engine::Component)

 public:
  bool isBoss = false;
};
void EnemyController::Bind(engine::Binder<EnemyController>& b) { b.Field(BIND(isBoss)); }

// Ties one boss to one bar, for bosses that do not get the HUD's bar. A link counts only when both
// references are set: one that names a boss but no bar leaves that boss without one.
class BossBarLinkModule : public engine::Component {
  RUMBLE_TYPE(BossBarLinkModule, engine::Component)

 public:
  engine::Ref<BossHealthBarController> bar;
  engine::Ref<EnemyController> boss;
};
void BossBarLinkModule::Bind(engine::Binder<BossBarLinkModule>& b) {
  b.Field(BIND(bar));
  b.Field(BIND(boss));
}

class SmallIconManager : public engine::Component {
  RUMBLE_TYPE(SmallIconManager, engine::Component)

 public:
  // Icons are matched by object name: a pickup passes when its name contains the name of an icon,
  // as 'Power 1' contains 'Power'. The message lists the icons in the order they have here.
  std::vector<engine::Ref<PowerUpSmallIcon>> listOfSmallIcon;
};
void SmallIconManager::Bind(engine::Binder<SmallIconManager>& b) { b.Field(BIND(listOfSmallIcon)); }

class DoorController : public engine::Component {
  RUMBLE_TYPE(DoorController, engine::Component)

 public:
  // The pickups the door may draw from, held as objects and judged by name. Two entries with the
  // same name count as one distinct candidate.
  std::vector<engine::Ref<engine::GameObject>> arrObjDoors;
};
void DoorController::Bind(engine::Binder<DoorController>& b) { b.Field(BIND(arrObjDoors)); }

class RoomController : public engine::Component {
  RUMBLE_TYPE(RoomController, engine::Component)

 public:
  // May be empty: the next room is then the one that follows in the scene's order, skipping
  // objects that are not rooms.
  engine::Ref<RoomController> roomNext;
  // An empty list means the room takes the enemies found under it, at any depth. Once it names
  // even one, every enemy of the room has to be listed.
  std::vector<engine::Ref<EnemyController>> listEnemies;
  std::vector<engine::Ref<DoorController>> arrDoors;
  // Exactly one room of a level sets this; the room chain starts there.
  bool isStartingRoom = false;
};
void RoomController::Bind(engine::Binder<RoomController>& b) {
  b.Field(BIND(roomNext));
  b.Field(BIND(listEnemies));
  b.Field(BIND(arrDoors));
  b.Field(BIND(isStartingRoom));
}
// Its own Bind is empty, yet the tests set listEnemies on an EndRoomController. That relies on the
// fields RoomController binds being reached through the base type.
LEVEL_FIXTURE(EndRoomController, RoomController)

}  // namespace levelfixture

namespace {

using json = nlohmann::json;

// Both `components` and `children` must be arrays, since the tests append to them and index them
// by position.
json Object(const std::string& name, json components, json children = json::array()) {
  return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}
// The default is an empty object, not null, so "fields" always has the shape a loader of named
// fields expects.
json Component(const std::string& type, json fields = json::object()) {
  return {{"type", type}, {"fields", std::move(fields)}};
}

// Each name in `pickups` becomes both a candidate and a child object, so every reference resolves.
// A name given twice makes two children of that name, which is how a door with one distinct name
// is built.
json Door(const std::string& name, const std::vector<std::string>& pickups) {
  json candidates = json::array(), children = json::array();
  for (const auto& p : pickups) {
    candidates.push_back(p);
    // find(...) == 0 means the name begins with "Heal": 'Heal 1' gets the heal module, and 'Power
    // 1' or 'Shield 1' gets the other.
    children.push_back(Object(p, {Component(p.find("Heal") == 0 ? "HealTriggerModule" : "PowerUpTriggerModule")}));
  }
  return Object(name, {Component("DoorController", {{"arrObjDoors", candidates}})}, children);
}

json Enemy(const std::string& name, bool boss = false) {
  return Object(name, {Component("EnemyController", {{"isBoss", boss}})});
}

// A level that keeps every rule: two rooms, the second the end room; two doors of two pickups;
// a HUD whose boss bar is set.
json GoodLevel() {
  // The tests edit objects by position: 0 is Managers, 1 Hud, 2 Player, 3 Room 1 and 4 Room 2.
  // Keep this order, or change the indexes and JSON pointers with it.
  json objects = json::array();
  objects.push_back(Object("Managers", {Component("LevelManager"), Component("Combo")}));
  // A bare name such as "BossBar" refers to an object below the one that holds the field, while a
  // path with a leading slash, such as "/Room 2", starts at the top of the scene.
  objects.push_back(Object(
      "Hud", {Component("UIController", {{"bossHP", "BossBar"}})},
      {Object("Icons", {Component("SmallIconManager", {{"listOfSmallIcon", {"Power", "Heal"}}})},
              {Object("Power", {Component("PowerUpSmallIcon")}), Object("Heal", {Component("PowerUpSmallIcon")})}),
       Object("BossBar", {Component("BossHealthBarController")})}));
  objects.push_back(Object("Player", {Component("CharacterController")}));
  objects.push_back(
      Object("Room 1",
             {Component("RoomController",
                        {{"isStartingRoom", true}, {"roomNext", "/Room 2"}, {"arrDoors", {"Door A", "Door B"}}})},
             {Door("Door A", {"Power 1", "Heal 1"}), Door("Door B", {"Power 2", "Heal 2"})}));
  // An EndRoomController ends the chain, so it needs no roomNext.
  objects.push_back(Object("Room 2", {Component("EndRoomController")}));
  return {{"objects", objects}};
}

struct LevelRulesTest : ::testing::Test {
  coretest::TempContent content;
  // Made in SetUp, after the types are registered, which is why it is a pointer and not a plain
  // member.
  std::unique_ptr<engine::Runtime> rt;
  void SetUp() override {
    engine::Log::SetEcho(false);
    auto& r = engine::TypeRegistry::Get();
    r.Register<levelfixture::LevelManager>();
    r.Register<levelfixture::Combo>();
    r.Register<levelfixture::UIController>();
    r.Register<levelfixture::CharacterController>();
    r.Register<levelfixture::SmallIconManager>();
    r.Register<levelfixture::PowerUpSmallIcon>();
    r.Register<levelfixture::PowerUpTriggerModule>();
    r.Register<levelfixture::HealTriggerModule>();
    // Levels here also use plain RoomController, which is not registered by a line of its own. It
    // has to come in as the base of this type.
    r.Register<levelfixture::EndRoomController>();
    r.Register<levelfixture::DoorController>();
    r.Register<levelfixture::EnemyController>();
    r.Register<levelfixture::BossHealthBarController>();
    r.Register<levelfixture::BossBarLinkModule>();
    rt = std::make_unique<engine::Runtime>(engine::RuntimeOptions{content.dir(), true});
  }
  void TearDown() override {
    // The runtime goes while the echo is still off, so whatever it logs on the way out stays
    // quiet.
    rt.reset();
    engine::Log::SetEcho(true);
  }
  // Takes a level from JSON to its list of problems: write the file, load it into a new scene,
  // apply the rules, destroy the scene. As the scene is destroyed each time, a test can call this
  // more than once, and each call overwrites the same file.
  std::vector<std::string> Problems(const json& level) {
    content.Scene("Level 1", level.dump());
    engine::Scene& scene = rt->CreateScene("Level 1", 0);
    engine::SceneLoader::BuildSceneFile(*rt, content.dir() + "/scenes/Level 1.json", scene);
    // The rules read the live scene, so they have to run before DestroyScene. The result is plain
    // strings and outlasts it.
    auto problems = rumble::LevelRules("Level 1.json", scene).Problems();
    rt->DestroyScene(scene);
    return problems;
  }
};

}  // namespace

TEST_F(LevelRulesTest, ALevelThatKeepsEveryRulePasses) {
  const auto problems = Problems(GoodLevel());
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(LevelRulesTest, EachBrokenRuleIsNamedWithItsObjectAndField) {
  struct Case {
    const char* what;
    // Applied to a fresh GoodLevel(), so it should break one rule and keep all others.
    std::function<void(json&)> edit;
    // Every one of these has to appear in the single problem reported.
    std::vector<std::string> mentions;
  };
  // These pointers hold only while Room 1 and Room 2 stay at positions 3 and 4.
  const auto room1 = "/objects/3"_json_pointer;
  const auto room2 = "/objects/4"_json_pointer;
  // Lists the bosses and also adds them under the room. Doing just one of the two would disturb
  // the rule on listed enemies and spoil the count of one problem.
  const auto endBoss = [&](json& l, std::vector<std::string> bosses) {
    l[room2]["components"][0]["fields"]["listEnemies"] = bosses;
    for (const auto& b : bosses) l[room2]["children"].push_back(Enemy(b, true));
  };
  const std::vector<Case> cases = {
      {"a second combo",
       [](json& l) { l["objects"][0]["components"].push_back(Component("Combo")); },
       {"Level 1.json", "exactly one Combo", "holds 2", "'/Managers'"}},
      {"no icon row",
       [](json& l) { l["objects"][1]["children"][0]["components"] = json::array(); },
       {"exactly one SmallIconManager", "holds 0"}},
      {"no player", [](json& l) { l["objects"].erase(2); }, {"exactly one CharacterController"}},
      {"no starting room",
       [&](json& l) { l[room1]["components"][0]["fields"]["isStartingRoom"] = false; },
       {"isStartingRoom", "has 0"}},
      {"two starting rooms",
       [](json& l) {
         // Room 2 also stops being an end room here, yet only the two starts may be reported: the
         // chain is not judged while its start is in doubt.
         l["objects"][4]["components"] = {Component("RoomController", {{"isStartingRoom", true}})};
       },
       {"has 2", "'/Room 1'", "'/Room 2'"}},
      {"a chain that stops short",
       [](json& l) { l["objects"][4]["components"] = {Component("RoomController")}; },
       {"object '/Room 2', field 'roomNext'", "ends here without reaching an EndRoomController"}},
      {"a chain whose derived next room is missing",
       [](json& l) {
         // Losing roomNext is no problem in itself, as the next room is then derived from the
         // order. It takes the swap as well to leave Room 1 with nothing after it.
         l["objects"][3]["components"][0]["fields"].erase("roomNext");
         std::swap(l["objects"][3], l["objects"][4]);  // the end room comes first, nothing follows Room 1
       },
       {"object '/Room 1', field 'roomNext'", "ends here", "no room follows"}},
      {"a chain that loops",
       [](json& l) {
         // The chain runs Room 1, Room 2, Room 1. The problem belongs to Room 2, whose link closes
         // the loop.
         l["objects"][4]["components"] = {Component("RoomController", {{"roomNext", "/Room 1"}})};
       },
       {"object '/Room 2', field 'roomNext'", "'/Room 1' is already in the room chain"}},
      {"a door that cannot always draw",
       [&](json& l) {
         // Only Door B fails. Door A has three names for three doors, Door C has a single
         // candidate, which is allowed, and Door B has two candidates that share one name.
         l[room1]["children"][0] = Door("Door A", {"Power 1", "Heal 1", "Power 5"});
         l[room1]["children"][1] = Door("Door B", {"Power 2", "Power 2"});
         l[room1]["children"].push_back(Door("Door C", {"Heal 3"}));
         l[room1]["components"][0]["fields"]["arrDoors"] = {"Door A", "Door B", "Door C"};
       },
       {"object '/Room 1/Door B', field 'arrObjDoors'", "1 distinct candidate names ('Power 2'"}},
      {"a pickup no icon names",
       [&](json& l) {
         // The door keeps two distinct names for two doors, so the drawing rule still holds and
         // only the missing icon is left.
         l[room1]["children"][0] = Door("Door A", {"Power 1", "Shield 1"});
       },
       {"object '/Room 1/Door A/Shield 1'", "'Shield 1' contains the name of no icon", "'Power', 'Heal'"}},
      {"an enemy its room does not list",
       [&](json& l) {
         // Naming Guard makes the list count as given. With an empty list Brawler would have been
         // taken in and nothing reported.
         l[room1]["components"][0]["fields"]["listEnemies"] = {"Guard"};
         l[room1]["children"].push_back(Enemy("Guard"));
         l[room1]["children"].push_back(Enemy("Brawler"));
       },
       {"object '/Room 1/Brawler'", "not in its listEnemies", "'/Room 1'"}},
      {"an end room boss shown on an empty bar",
       [&](json& l) {
         endBoss(l, {"Ogre"});
         l["objects"][1]["components"][0]["fields"].erase("bossHP");
       },
       {"object '/Hud', field 'bossHP'", "'/Room 2/Ogre'", "which is empty"}},
      {"a boss of an ordinary room that nothing links to a bar",
       [&](json& l) {
         // The boss is listed, so the only thing it lacks is a bar; the HUD's bar serves the end
         // room alone.
         l[room1]["components"][0]["fields"]["listEnemies"] = {"Ogre"};
         l[room1]["children"].push_back(Enemy("Ogre", true));
       },
       {"object '/Room 1/Ogre', field 'isBoss'", "no boss bar follows this boss"}},
      {"a second boss of the end room",
       [&](json& l) {
         // Ogre, the first boss, takes the HUD's bar, which leaves Warlock without one.
         endBoss(l, {"Ogre", "Warlock"});
       },
       {"object '/Room 2/Warlock', field 'isBoss'", "not the first boss"}},
      {"a link without a bar",
       [&](json& l) {
         l[room1]["components"][0]["fields"]["listEnemies"] = {"Ogre"};
         l[room1]["children"].push_back(Enemy("Ogre", true));
         l[room1]["children"].push_back(Object("Gate", {Component("BossBarLinkModule", {{"boss", "/Room 1/Ogre"}})}));
       },
       {"object '/Room 1/Ogre', field 'isBoss'", "no BossBarLinkModule names it with a bar"}},
  };
  for (const Case& c : cases) {
    json level = GoodLevel();
    c.edit(level);
    const auto problems = Problems(level);
    // Exactly one problem shows that the edit broke nothing else. ASSERT also stops the test here
    // on an empty list, before problems[0] is read.
    ASSERT_EQ(problems.size(), 1u) << c.what << (problems.empty() ? "" : ": " + problems.front());
    for (const auto& m : c.mentions) EXPECT_NE(problems[0].find(m), std::string::npos) << c.what << ": " << problems[0];
  }
}

TEST_F(LevelRulesTest, AnEmptyRoomNextOrListEnemiesReadsAsTheRoomWillFillIt) {
  json level = GoodLevel();
  const auto room1 = "/objects/3"_json_pointer;
  level[room1]["components"][0]["fields"].erase("roomNext");
  // Something between the rooms that is not a room leaves the chain as it is.
  level["objects"].insert(level["objects"].begin() + 4, Object("Lights", json::array()));
  // The object inserted at position 4 comes after Room 1, so room1 still points to it, while Room
  // 2 has moved from 4 to 5.
  level[room1]["children"].push_back(Enemy("Brawler"));
  // Hatchling lies one level deeper, under an object that is not a room, and is still taken in.
  level[room1]["children"].push_back(Object("Nest", json::array(), {Enemy("Hatchling")}));
  // The end room's first boss, found under it, rides the HUD's bar.
  level["/objects/5"_json_pointer]["children"] = {Enemy("Minion"), Enemy("Ogre", true)};
  auto problems = Problems(level);
  EXPECT_TRUE(problems.empty()) << problems.front();

  // A room nested in another keeps its own enemies: the outer room's list does not take them.
  level = GoodLevel();
  // The Annex lists Guard but not Spy, so Spy is its one problem. Room 1 names its next room
  // outright, so the extra room does not enter the chain.
  level[room1]["children"].push_back(
      Object("Annex", {Component("RoomController", {{"listEnemies", {"Guard"}}})}, {Enemy("Guard"), Enemy("Spy")}));
  problems = Problems(level);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("'/Room 1/Annex/Spy'"), std::string::npos) << problems[0];
}

TEST_F(LevelRulesTest, ADoorWithOneCandidateOrDistinctNamesEnoughDrawsAlways) {
  json level = GoodLevel();
  const auto room1 = "/objects/3"_json_pointer;
  // Three doors: one with a single candidate, two whose three names are distinct enough.
  level[room1]["children"] = {Door("Door A", {"Power 1"}), Door("Door B", {"Power 2", "Heal 2", "Power 3"}),
                              Door("Door C", {"Heal 3", "Power 4", "Heal 4"})};
  // The list is replaced along with the children, since a door counts for the room through
  // arrDoors.
  level[room1]["components"][0]["fields"]["arrDoors"] = {"Door A", "Door B", "Door C"};
  const auto problems = Problems(level);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(LevelRulesTest, ABossHasABarThroughItsEndRoomOrALink) {
  json level = GoodLevel();
  const auto room1 = "/objects/3"_json_pointer;
  const auto room2 = "/objects/4"_json_pointer;
  // The end room's first boss rides the HUD's bar; a second one and a mid-level boss have links.
  level[room2]["components"][0]["fields"]["listEnemies"] = {"Minion", "Ogre", "Warlock"};
  // Minion comes first but is no boss, so Ogre is the first boss and only Warlock needs a link.
  level[room2]["children"] = {Enemy("Minion"), Enemy("Ogre", true), Enemy("Warlock", true)};
  level[room1]["components"][0]["fields"]["listEnemies"] = {"Brute"};
  level[room1]["children"].push_back(Enemy("Brute", true));
  int gate = 0;
  // Both links name the same bar, which the rules allow.
  for (const char* boss : {"/Room 1/Brute", "/Room 2/Warlock"})
    level["objects"].push_back(Object("Gate " + std::to_string(++gate),
                                      {Component("BossBarLinkModule", {{"boss", boss}, {"bar", "/Hud/BossBar"}})}));
  const auto problems = Problems(level);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// The name must be "Level", one space and then digits to the very end. The match respects case,
// and "Level " fails for want of a digit.
TEST(LevelRulesNames, OnlyLevelAndANumberIsALevel) {
  EXPECT_TRUE(rumble::LevelRules::IsLevelName("Level 1"));
  EXPECT_TRUE(rumble::LevelRules::IsLevelName("Level 28"));
  for (const char* name : {"Level", "Level ", "Level 1b", "level 1", "Arena", "Level 1 Test"})
    EXPECT_FALSE(rumble::LevelRules::IsLevelName(name)) << name;
}
