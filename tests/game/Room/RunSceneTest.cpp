// The Run scene played as a thumb would: tap to start, fight each room's dummies, walk into a
// door's power-up, on through three rooms to the end room's boss and the level's completion.
#include <algorithm>
#include <string>
#include <vector>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/LevelManager.h"
#include "Script/Room/RoomController.h"
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/GameFixture.h"

namespace {

using namespace gametest;
using namespace Vesk::Gameplay;

class RunSceneTest : public GameTest {
 protected:
  void SetUp() override {
    engine::Screen::Set(540, 960);
    rt_.sceneManager().SetBuildList({"Run"});
    ASSERT_EQ(rt_.sceneManager().LoadNow("Run"), "");
    Tick();
  }
  template <class T> static std::vector<T*> All() {
    std::vector<T*> out;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      for (T* c : root->GetComponentsInChildren<T>(false))
        if (c->gameObject().activeInHierarchy()) out.push_back(c);
    return out;
  }
  void Pointer(engine::InputEvent::Kind kind, const engine::Vec2& at) {
    engine::InputEvent e{kind};
    e.finger = engine::Input::kMouseFinger;
    e.position = at;
    engine::Input::Push(e);
  }
  // Where a player would head: the nearest standing dummy of a room in play, else the nearest power-up on offer,
  // else on through the open door.
  bool Goal(engine::Vec3& goal, bool& fight) {
    const engine::Vec3 me = CharacterController::instance->transform().position();
    float best = 1e9f;
    for (EnemyController* e : All<EnemyController>()) {
      if (e->status->isDead || !e->isInit) continue;  // a risen room's dummies wait for its set-up
      float d = glm::length(e->transform().position() - me);
      if (d < best) best = d, goal = e->transform().position(), fight = true;
    }
    if (best < 1e9f) return true;
    for (AbstractUpgradeTriggerModule* p : All<AbstractUpgradeTriggerModule>()) {
      float d = glm::length(p->transform().position() - me);
      if (d < best) best = d, goal = p->transform().position(), fight = false;
    }
    return best < 1e9f;
  }
  void Play(float seconds) {
    const engine::Vec2 centre{270, 300};
    Pointer(engine::InputEvent::Kind::PointerDown, centre);
    Tick();  // the finger lands before it moves
    for (float t = 0.f; t < seconds && !Vesk::GameManager::instance->isGameFinish; t += kFrame) {
      engine::Vec3 goal{0.f};
      bool fight = false;
      engine::Vec2 stick{0.f};
      if (Goal(goal, fight)) {
        engine::Vec3 d = goal - CharacterController::instance->transform().position();
        d.y = 0.f;
        const float reach = fight ? 1.4f : 0.f;
        if (glm::length(d) > reach) stick = glm::normalize(engine::Vec2(d.x, d.z)) * 80.f;
      }
      Pointer(engine::InputEvent::Kind::PointerMove, centre + stick);
      Tick();
    }
    Pointer(engine::InputEvent::Kind::PointerUp, centre);
    Tick();
  }
};

TEST_F(RunSceneTest, PlaysFromTheTapThroughThreeRoomsToTheEndOfTheLevel) {
  Vesk::GameManager& manager = *Vesk::GameManager::instance;
  Tick(20);
  ASSERT_EQ(All<RoomController>().size(), 1u) << "only the starting room is up before play";
  EXPECT_FALSE(manager.isGamePlay);

  Pointer(engine::InputEvent::Kind::PointerDown, {270, 480});
  Tick();
  Pointer(engine::InputEvent::Kind::PointerUp, {270, 480});
  Tick();
  ASSERT_TRUE(manager.isGamePlay);
  Play(240.f);

  ASSERT_TRUE(manager.isGameFinish) << "the level ended within four minutes of play";
  EXPECT_EQ(LevelManager::instance->intSubStage, 4) << "three rooms and the end room";
  EXPECT_EQ(engine::SettingsStore::GetInt("PI_Level", 0), 2) << "the completion is saved";
  ASSERT_TRUE(manager.resultData.has_value());
  int taken = 0;
  for (int count : manager.resultData->listIntLevelIcon) taken += count;
  EXPECT_EQ(taken, 3) << "one power-up from each room with doors";
  CharacterUpgradeModule& upgrade = *CharacterController::instance->upgrade;
  int levels = 0;
  for (AbstractUpgradeModule* m : upgrade.GetComponentsInChildren<AbstractUpgradeModule>(true)) levels += m->intCurrentLevel;
  EXPECT_LE(levels, 3);
  EXPECT_TRUE(CharacterController::instance->isRoomComplete) << "the fighter plays its win";
  EXPECT_FALSE(CharacterController::instance->status->isDead);
}

}  // namespace
