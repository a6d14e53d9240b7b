#include <algorithm>
#include <string>
#include <vector>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Room/RoomController.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/UIController.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/GameFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::Combo;
using Vesk::Gameplay::EnemyController;

class ArenaTest : public GameTest {
 protected:
  void SetUp() override {
    engine::Screen::Set(540, 960);
    rt_.sceneManager().SetBuildList({"Arena"});
    std::string error = rt_.sceneManager().LoadNow("Arena");
    ASSERT_EQ(error, "");
    Tick();
  }
  std::vector<EnemyController*> Dummies() {
    std::vector<EnemyController*> out;
    for (engine::GameObject* go : engine::FindGameObjectsWithTag("Enemy"))
      if (auto* e = go->GetComponent<EnemyController>()) out.push_back(e);
    return out;
  }
  void Pointer(engine::InputEvent::Kind kind, const engine::Vec2& at) {
    engine::InputEvent e{kind};
    e.finger = engine::Input::kMouseFinger;
    e.position = at;
    engine::Input::Push(e);
  }
  void TapToStart() {
    Pointer(engine::InputEvent::Kind::PointerDown, {270, 480});
    Tick();
    Pointer(engine::InputEvent::Kind::PointerUp, {270, 480});
    Tick();
  }
  // Holds the joystick toward the nearest living dummy for `seconds`, as a player would.
  void ChaseDummies(float seconds) {
    const engine::Vec2 centre{270, 300};
    // The finger lands a frame before it moves: the joystick's base goes where it landed.
    Pointer(engine::InputEvent::Kind::PointerDown, centre);
    Tick();
    for (float t = 0.f; t < seconds; t += kFrame) {
      engine::Vec3 me = CharacterController::instance->transform().position();
      engine::Vec3 best{0.f};
      float bestDistance = 1e9f;
      for (EnemyController* e : Dummies()) {
        if (e->status->isDead) continue;
        engine::Vec3 d = e->transform().position() - me;
        d.y = 0.f;
        if (glm::length(d) < bestDistance) bestDistance = glm::length(d), best = d;
      }
      engine::Vec2 stick = bestDistance < 1.4f || bestDistance > 1e8f
                               ? engine::Vec2(0.f)
                               : glm::normalize(engine::Vec2(best.x, best.z)) * 80.f;
      Pointer(engine::InputEvent::Kind::PointerMove, centre + stick);
      Tick();
    }
    Pointer(engine::InputEvent::Kind::PointerUp, centre);
    Tick();
  }
  int Alive() {
    int n = 0;
    for (EnemyController* e : Dummies()) n += e->status->isDead ? 0 : 1;
    return n;
  }
};

// One scenario in one runtime: the loader keeps its prefab templates per runtime, keyed by the
// runtime's address, so a later test's runtime at a freed address would find dead templates.
TEST_F(ArenaTest, PlaysFromTheTapThroughAFightToThePlayersDeath) {
  ASSERT_TRUE(Vesk::GameManager::instance);
  ASSERT_TRUE(CharacterController::instance);
  ASSERT_TRUE(Vesk::UI::UIController::instance);
  Vesk::GameManager& manager = *Vesk::GameManager::instance;
  EXPECT_EQ(Dummies().size(), 12u);
  Tick(30);
  EXPECT_FALSE(manager.isGamePlay);
  EXPECT_EQ(Alive(), 12);  // nobody fights before the tap

  TapToStart();
  ASSERT_TRUE(manager.isGamePlay);
  ChaseDummies(60.f);
  EXPECT_LE(Alive(), 8);  // a minute is enough for at least four of them
  ASSERT_TRUE(manager.resultData.has_value());
  EXPECT_GE(manager.resultData->intBestCombo, 10);  // hits without a five-second pause
  EXPECT_GE(Combo::instance->intBestComboRank, 3);
  EXPECT_GT(manager.floatStageDuration, 50.f);

  CharacterController& player = *CharacterController::instance;
  ASSERT_FALSE(player.status->isDead);
  player.status->SetCurrentHealth(0.f);
  Tick(2);
  EXPECT_FALSE(manager.isGamePlay);
  EXPECT_TRUE(Vesk::UI::UIController::instance->getPanelContinue()->gameObject().activeSelf());
}

}  // namespace
