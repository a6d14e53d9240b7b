#pragma once
// The Run scene loaded from content, with a thumb on the screen: a tap, and a drag that heads
// where a player would (RunBot.h).
#include <string>
#include <vector>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Room/RoomController.h"
#include "Script/Room/SlotUpgradeReshuffleController.h"
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/GameFixture.h"
#include "game/Room/RunBot.h"

namespace gametest {

class RunSceneTest : public GameTest {
 protected:
  using CharacterController = Vesk::Gameplay::CharacterController;
  using EnemyController = Vesk::Gameplay::EnemyController;
  using RoomController = Vesk::Gameplay::RoomController;
  using Slot = Vesk::Gameplay::SlotUpgradeReshuffleController;
  using Pickup = Vesk::Gameplay::AbstractUpgradeTriggerModule;

  void SetUp() override {
    engine::Screen::Set(540, 960);
    rt_.sceneManager().SetBuildList({"Run"});
    ASSERT_EQ(rt_.sceneManager().LoadNow("Run"), "");
    Tick();
  }

  template <class T>
  static std::vector<T*> All(bool inactiveToo = false) {
    return runbot::All<T>(inactiveToo);
  }
  static engine::GameObject* Find(const std::string& path) { return runbot::Find(path); }
  template <class T>
  static T* Find(const std::string& path) {
    return runbot::Find<T>(path);
  }

  void Pointer(engine::InputEvent::Kind kind, const engine::Vec2& at) {
    engine::InputEvent e{kind};
    e.finger = engine::Input::kMouseFinger;
    e.position = at;
    engine::Input::Push(e);
  }
  void Tap(const engine::Vec2& at) {
    Pointer(engine::InputEvent::Kind::PointerDown, at);
    Tick();
    Pointer(engine::InputEvent::Kind::PointerUp, at);
    Tick();
  }

  // Steers with one held finger until the level finishes or `seconds` run out; `eachFrame` sees
  // every frame before it is ticked.
  template <class Watch>
  void Play(float seconds, Watch eachFrame) {
    const engine::Vec2 centre{270, 300};
    Pointer(engine::InputEvent::Kind::PointerDown, centre);
    Tick();  // the finger lands before it moves
    for (float t = 0.f; t < seconds && !Vesk::GameManager::instance->isGameFinish; t += kFrame) {
      Pointer(engine::InputEvent::Kind::PointerMove, centre + runbot::Stick());
      eachFrame();
      Tick();
    }
    Pointer(engine::InputEvent::Kind::PointerUp, centre);
    Tick();
  }
};

}  // namespace gametest
