// The shipped levels as the game meets them: each "Level N" sits in the build list where the
// title, the stage selection and the level number from the scene's name expect it, and each one
// plays a few hundred frames after the start tap, with the fighter standing still, without an
// error in the log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AllTypes.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/GameManager.h"
#include "Script/Manager/LevelManager.h"
#include "Script/Room/DoorController.h"
#include "Script/Room/EndRoomController.h"
#include "Script/Room/RoomController.h"
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "Script/UI/GDPR.h"
#include "Script/UI/LevelSelection/StageSelectionButtonController.h"
#include "Script/UI/PanelResultController.h"
#include "Script/UI/UIController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

namespace {

using Vesk::GameManager;
using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::EnemyController;
using Vesk::Gameplay::LevelManager;
using Vesk::UI::StageSelectionButtonController;
using Vesk::UI::UIController;

// Simulated time per tick, so 60 ticks make one second of game time however long they take to run.
constexpr float kFrame = 1.f / 60.f;
// Also the number of the last level. Arrays indexed by level need one slot more, since levels
// count from 1.
constexpr int kLevels = 28;

// GoogleTest builds a fresh fixture for each test, so the runtime, the collected errors and the
// in-memory store begin anew. Within one test they carry over from level to level, which is why
// loops over levels drain the errors as they go.
class Levels : public ::testing::Test {
 protected:
  Levels() {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
    engine::Random::Seed(5);
    engine::Input::Reset();
    // Taps and the thumb in Play are given in pixels of this screen, so changing the size means
    // revisiting the thumb's position there.
    engine::Screen::Set(540, 960);
    // Collects errors and exceptions; warnings and plain messages do not fail a test. The callback
    // holds `this`, so it must be unsubscribed before the fixture's members go.
    subscription_ = engine::Log::Subscribe([this](const std::string& line, const std::string&, engine::LogType type) {
      if (type == engine::LogType::Error || type == engine::LogType::Exception) errors_.push_back(line);
    });
  }
  ~Levels() override {
    // Comes first because members are destroyed after this body, errors_ before rt_: a line logged
    // while the runtime shuts down would otherwise be pushed into a vector that is already gone.
    engine::Log::Unsubscribe(subscription_);
    engine::Input::Reset();
    engine::Screen::Reset();
    engine::SettingsStore::Close();
    engine::Log::SetEcho(true);
  }
  void Tick(int frames = 1) { rt_.TickFrames(frames, kFrame); }
  // Press and release each get a frame of their own, so the game sees the finger held before it
  // lifts. A tap therefore advances the game by two frames.
  void Tap(engine::Vec2 at) {
    engine::Input::Push({engine::InputEvent::Kind::PointerDown, engine::Input::kMouseFinger, at});
    Tick();
    engine::Input::Push({engine::InputEvent::Kind::PointerUp, engine::Input::kMouseFinger, at});
    Tick();
  }
  // The object must carry a RectTransform, as the result is used unchecked.
  void TapCentreOf(engine::GameObject& object) {
    Tap(object.GetComponent<engine::RectTransform>()->screenRect().center());
  }
  // The errors logged since the last call, one per line.
  std::string TakeErrors() {
    // Emptying the list keeps one level's errors from being reported again under the next level's
    // name.
    std::string all;
    for (const std::string& line : errors_) all += line + "\n";
    errors_.clear();
    return all;
  }
  // The level's enemies, those of hidden rooms included.
  std::vector<EnemyController*> Enemies() {
    // Scans the runtime's whole object list, which may hold null entries and objects of other
    // scenes, and keeps those of the active scene whether switched on or not. Active() is the
    // counterpart that leaves out hidden rooms.
    std::vector<EnemyController*> out;
    for (engine::GameObject* go : rt_.objects())
      if (auto* enemy = go ? go->GetComponent<EnemyController>() : nullptr;
          enemy && &go->scene() == &engine::SceneManager::GetActiveScene())
        out.push_back(enemy);
    return out;
  }

  template <class T>
  static std::vector<T*> Active() {
    // Walks down from the scene's roots; the activeInHierarchy test also drops a component whose
    // own object is on but whose parent is off.
    std::vector<T*> out;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      for (T* c : root->GetComponentsInChildren<T>(false))
        if (c->gameObject().activeInHierarchy()) out.push_back(c);
    return out;
  }
  // A plain thumb: to the nearest woken enemy, else to the nearest power-up on offer. Returns
  // when the level is finished, the fighter is down or the time is up.
  void Play(
      float seconds, const std::function<bool()>& until = [] { return false; }) {
    // The thumb goes down here and stays down for the whole run. Each move is an offset from this
    // point, so returning to it means no steering.
    const engine::Vec2 centre{270, 300};
    auto pointer = [](engine::InputEvent::Kind kind, engine::Vec2 at) {
      engine::Input::Push({kind, engine::Input::kMouseFinger, at});
    };
    pointer(engine::InputEvent::Kind::PointerDown, centre);
    Tick();
    CharacterController& player = *CharacterController::instance;
    // The time is game time: 60 seconds allow about 3600 ticks. `until` is asked before each step,
    // so a condition that already holds ends the run without a move.
    for (float t = 0.f; t < seconds && !GameManager::instance->isGameFinish && !player.status->isDead && !until();
         t += kFrame) {
      const engine::Vec3 me = player.transform().position();
      engine::Vec3 goal{0.f};
      // 1e9 stands for "no target yet". An enemy is approached to within 1.4 units, after which
      // the thumb goes back to the centre and the fighter stands.
      float best = 1e9f, reach = 1.4f;
      for (EnemyController* e : Active<EnemyController>())
        if (!e->status->isDead && e->isInit && glm::length(e->transform().position() - me) < best)
          best = glm::length(e->transform().position() - me), goal = e->transform().position();
      // Power-ups count only while no living, woken enemy is left. Reach drops to 0 so that the
      // fighter walks right onto the pickup instead of stopping beside it.
      if (best >= 1e9f) {
        reach = 0.f;
        for (auto* pickup : Active<Vesk::Gameplay::AbstractUpgradeTriggerModule>())
          if (glm::length(pickup->transform().position() - me) < best)
            best = glm::length(pickup->transform().position() - me), goal = pickup->transform().position();
      }
      engine::Vec2 stick{0.f};
      // World x and z become screen x and y; height is dropped. A goal 3 to the side and 4 ahead
      // is 5 away, so the stick is (0.6, 0.8) * 80 = (48, 64) and the pointer goes to (318, 364).
      // The strict test against reach also keeps a zero vector, as when standing on a pickup, out
      // of normalize.
      const engine::Vec2 toward{goal.x - me.x, goal.z - me.z};
      if (best < 1e9f && glm::length(toward) > reach) stick = glm::normalize(toward) * 80.f;
      pointer(engine::InputEvent::Kind::PointerMove, centre + stick);
      Tick();
    }
    // Lifting the thumb ends the drag, so a test may call Play again and begin with a new press.
    pointer(engine::InputEvent::Kind::PointerUp, centre);
    Tick();
  }
  // Returns void because the ASSERT macros need it. A failed one leaves this helper but not the
  // calling test, which is marked as failed and runs on.
  void StartLevel(int level) {
    ASSERT_EQ(rt_.sceneManager().LoadNow(GameManager::LevelSceneName(level)), "");
    Tick();
    TapCentreOf(UIController::instance->eventStartGame->gameObject());
    ASSERT_TRUE(GameManager::instance->isGamePlay);
  }

  // Declared first, so the runtime exists before the constructor's body uses the engine and
  // outlives the fields below.
  engine::Runtime rt_;
  std::vector<std::string> errors_;
  int subscription_ = 0;
};

TEST_F(Levels, EveryLevelFollowsTheTitleInTheBuildListInItsOrder) {
  const auto& list = rt_.sceneManager().buildList();
  // At least 30 entries: the title at index 0, levels 1 to 28 at the index equal to their number,
  // and one or more scenes after them.
  ASSERT_GT(list.size(), static_cast<std::size_t>(kLevels + 1));
  EXPECT_EQ(list.front(), "Title");
  for (int level = 1; level <= kLevels; ++level)
    EXPECT_EQ(list[static_cast<std::size_t>(level)], GameManager::LevelSceneName(level));
  // The last scene of the list never sets the level, so it must not be a level.
  EXPECT_EQ(list.back().rfind("Level ", 0), std::string::npos) << list.back();
}

TEST_F(Levels, EveryLevelPlaysAFewHundredFramesWithAnIdleFighterWithoutErrors) {
  for (int level = 1; level <= kLevels; ++level) {
    const std::string name = GameManager::LevelSceneName(level);
    ASSERT_EQ(rt_.sceneManager().LoadNow(name), "") << name;
    Tick();
    // Checked before the tap, which dereferences both.
    ASSERT_TRUE(UIController::instance && UIController::instance->eventStartGame) << name;
    TapCentreOf(UIController::instance->eventStartGame->gameObject());
    ASSERT_TRUE(GameManager::instance->isGamePlay) << name << ": the start tap did not start play";
    // Five seconds of play without input.
    Tick(300);
    // Covers the load and the start tap as well, since the log has been watched all along.
    EXPECT_EQ(TakeErrors(), "") << name;
    EXPECT_EQ(GameManager::instance->intCurrentLevel, level) << name << " did not set the level from its name";
    ASSERT_TRUE(LevelManager::instance) << name;
    EXPECT_EQ(LevelManager::instance->intSubStage, 1) << name << ": the starting room did not wake alone";
    // At least one enemy must be awake but not all of them: with five enemies, one to four pass,
    // while zero or five fail. A level thus needs two enemies or more.
    int awake = 0;
    for (EnemyController* enemy : Enemies()) awake += enemy->isInit ? 1 : 0;
    EXPECT_GT(awake, 0) << name << ": no enemy of the starting room woke";
    EXPECT_LT(awake, static_cast<int>(Enemies().size())) << name << ": enemies of later rooms woke at the start";
  }
}

TEST_F(Levels, TheFirstLevelTeachesOneEnemyThenTwoAndIsWonByWalkingAtThem) {
  StartLevel(1);
  // Only rooms switched on are listed, so a single entry of 1 checks both the number of open rooms
  // and the enemies in it.
  std::vector<int> enemiesPerRoom;
  for (auto* room : Active<Vesk::Gameplay::RoomController>())
    enemiesPerRoom.push_back(static_cast<int>(room->listEnemies.size()));
  EXPECT_EQ(enemiesPerRoom, std::vector<int>{1}) << "one room, one enemy at the start";
  // The first door offers an obvious choice: a heal at full health, or more power.
  auto* first = Active<Vesk::Gameplay::RoomController>().front();
  // Lives outside the lambda so that the offer which stopped the run can be compared afterwards.
  // It is refilled on each check, and stays empty if a minute passes without an offer, which fails
  // the comparison below.
  std::vector<std::string> offered;
  Play(60.f, [&] {
    offered.clear();
    for (auto& door : first->arrDoors)
      for (auto& candidate : door->arrObjDoors)
        if (candidate->activeSelf()) offered.push_back(candidate->name());
    return !offered.empty();
  });
  EXPECT_EQ(offered, (std::vector<std::string>{"HealPotion Pickup", "PowerUp Pickup"}));
  // Carries on from the same fight, up to 14400 more frames, and stops early on a win or a death.
  Play(240.f);
  ASSERT_TRUE(GameManager::instance->isGameFinish) << "level 1 was not won within four minutes";
  EXPECT_FALSE(CharacterController::instance->status->isDead);
  EXPECT_EQ(LevelManager::instance->intSubStage, 6) << "five rooms and the end room were entered";
  EXPECT_EQ(engine::SettingsStore::GetInt(GameManager::kLevelKey, 0), 2) << "level 2 is unlocked";
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Levels, EachWorldPlaysItsOwnLoopUnderTheFight) {
  const struct {
    int level;
    const char* music;
  } worlds[] = {{1, "music_normal"}, {10, "music_desert"}, {17, "music_snow"}, {25, "music_lava"}, {7, "music_normal"}};
  // Level 7 comes after the lava level on purpose of the order: the normal loop must return once
  // another world's has played.
  for (const auto& w : worlds) {
    StartLevel(w.level);
    const engine::AudioSource* bgm = GameManager::instance->audioBGM.get();
    ASSERT_TRUE(bgm && bgm->clip) << w.level;
    EXPECT_EQ(bgm->clip->name(), w.music) << "Level " << w.level;
    EXPECT_TRUE(bgm->isPlaying()) << "Level " << w.level;
  }
  EXPECT_EQ(TakeErrors(), "");
}

// The loop is long to make: made in the frame that starts play it held that frame up to 17 ms.
TEST_F(Levels, AWorldsMusicIsMadeInTheLevelsFirstFrameBeforePlayStarts) {
  for (const auto& [level, music] : {std::pair{10, "music_desert"}, std::pair{17, "music_snow"}}) {
    ASSERT_EQ(rt_.sceneManager().LoadNow(GameManager::LevelSceneName(level)), "");
    Tick();
    const engine::AudioClipRef clip = engine::AudioClipLibrary::Get(rt_.contentDir(), music);
    ASSERT_TRUE(clip) << music;
    EXPECT_TRUE(clip->ready()) << "Level " << level << ": " << music << " is still to be made when play starts";
    // No tap has been sent, so the clip was ready before play could begin.
    EXPECT_FALSE(GameManager::instance->isGamePlay);
  }
}

TEST_F(Levels, EveryLevelIsAChainOfThreeToSixRoomsBeforeItsEndRoom) {
  for (int level = 1; level <= kLevels; ++level) {
    const std::string name = GameManager::LevelSceneName(level);
    ASSERT_EQ(rt_.sceneManager().LoadNow(name), "") << name;
    Tick();
    const Vesk::Gameplay::RoomController* room = nullptr;
    for (engine::GameObject* go : rt_.objects())
      if (auto* r = go ? go->GetComponent<Vesk::Gameplay::RoomController>() : nullptr; r && r->isStartingRoom) room = r;
    ASSERT_NE(room, nullptr) << name;
    int rooms = 0;
    // Stops at the end room, which is not counted, at a missing link, which leaves room null, or
    // at a seventh room. That cap ends the walk even if the links form a circle, and then fails
    // the upper limit below.
    for (; room && !dynamic_cast<const Vesk::Gameplay::EndRoomController*>(room) && rooms <= 6;
         room = room->roomNext.get())
      ++rooms;
    EXPECT_NE(room, nullptr) << name << ": the chain does not reach an end room";
    EXPECT_GE(rooms, 3) << name;
    EXPECT_LE(rooms, 6) << name;
  }
}

// A level's bosses weigh their health times their power: how long they stand and how hard they hit.
TEST_F(Levels, ABossComesAtLeastEveryFourthLevelAndTheLastLevelsBossIsTheToughest) {
  // Indexed by level, with slot 0 unused. A weight of 0 means no boss, and several bosses in one
  // level add up.
  std::vector<float> bossWeight(kLevels + 1, 0.f);
  for (int level = 1; level <= kLevels; ++level) {
    ASSERT_EQ(rt_.sceneManager().LoadNow(GameManager::LevelSceneName(level)), "");
    Tick();
    for (EnemyController* enemy : Enemies())
      if (enemy->isBoss) bossWeight[level] += enemy->status->fltHealth * enemy->status->fltPower;
  }
  // Starting at 0 makes level 4 the latest place for the first boss: 3 - 0 passes, 4 - 0 does not.
  // After a boss in level 4, levels 5 to 7 may go without and level 8 may not.
  int lastBoss = 0;
  for (int level = 1; level <= kLevels; ++level) {
    if (bossWeight[level] > 0.f) lastBoss = level;
    EXPECT_LT(level - lastBoss, 4) << "level " << level << " is the fourth without a boss";
  }
  // The comparison is strict, so a tie with the last level fails, and so does a last level without
  // a boss.
  for (int level = 1; level < kLevels; ++level)
    EXPECT_LT(bossWeight[level], bossWeight[kLevels]) << "level " << level << "'s boss outweighs the last level's";
}

TEST_F(Levels, TheTitleGoesOnToTheHighestUnlockedLevel) {
  // Both settings must be stored before the title loads; the test then sends no input and gives
  // the title four seconds to move on by itself.
  engine::SettingsStore::SetInt(GDPR::kAgreeKey, 1);
  engine::SettingsStore::SetInt(GameManager::kLevelKey, 7);
  ASSERT_EQ(rt_.sceneManager().LoadNow("Title"), "");
  Tick(4 * 60);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level 7");
  EXPECT_EQ(GameManager::instance->intCurrentLevel, 7);
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Levels, AfterTheLastLevelTheResultPanelGoesOnToTheEndScreen) {
  engine::SettingsStore::SetInt(GameManager::kLevelKey, kLevels);
  StartLevel(kLevels);
  // Completes the level directly, without a fight. The current level wraps to 1 while the unlocked
  // stage stays at 28, so finishing the game takes no progress away.
  GameManager::instance->CompleteLevel();
  EXPECT_EQ(GameManager::instance->intCurrentLevel, 1) << "the level numbers wrap after the last";
  EXPECT_EQ(GameManager::instance->intUnlockStage, kLevels);
  UIController::instance->ShowPanelResult();
  Tick();
  auto* result = UIController::instance->objResult->GetComponent<Vesk::UI::PanelResultController>();
  ASSERT_NE(result, nullptr);
  // Although the current level is now 1, the next scene must be the end screen and not Level 1.
  result->TriggerNextLevel();
  Tick(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "End Screen");
  EXPECT_EQ(TakeErrors(), "");
}

TEST_F(Levels, TheHomeStageSelectionOpensEveryUnlockedLevel) {
  engine::SettingsStore::SetInt(GameManager::kLevelKey, kLevels);
  // The first, a middle and the last stage. Home is loaded anew each time because the previous
  // choice left it for a level.
  for (int level : {1, 13, kLevels}) {
    ASSERT_EQ(rt_.sceneManager().LoadNow("Home"), "");
    Tick(2);
    StageSelectionButtonController* chosen = nullptr;
    int offered = 0;
    for (engine::GameObject* go : rt_.objects()) {
      auto* button = go ? go->GetComponent<StageSelectionButtonController>() : nullptr;
      // Buttons that are switched off, or sit under something that is, are not on offer and must
      // not count towards the 28.
      if (!button || !go->activeInHierarchy()) continue;
      ++offered;
      EXPECT_TRUE(button->button->interactable) << "stage " << button->intStage << " is unlocked";
      if (button->intStage == level) chosen = button;
    }
    EXPECT_EQ(offered, kLevels);
    ASSERT_NE(chosen, nullptr) << "no button for level " << level;
    chosen->OnClick();
    Tick(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), GameManager::LevelSceneName(level));
  }
  EXPECT_EQ(TakeErrors(), "");
}

}  // namespace
