// The HUD prefab as a level scene gets it: every skill of the player finds its icon with a
// cool-down mask, the hub reaches the result object and the continue panel, and the back key
// pauses running play.
#include <gtest/gtest.h>

#include "AllTypes.h"
#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Manager/GameManager.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/PanelPauseController.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "Script/UI/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

namespace {

class HudPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
    ASSERT_EQ(rt.sceneManager().LoadNow("Arena"), "");
    rt.TickFrames(3, 1.f / 60);
  }
  void TearDown() override { engine::SettingsStore::Close(); }
  engine::Runtime rt;
};

TEST_F(HudPanels, EverySkillFindsItsIconWithACooldownMask) {
  int skills = 0;
  for (engine::GameObject* object : rt.objects()) {
    // Prefab templates wait inactive beside the scene and never start.
    if (!object || !object->activeInHierarchy()) continue;
    for (auto* skill : object->GetComponents<Vesk::Gameplay::AbstractSkillModule>()) {
      ++skills;
      // A skill reports its cool-down by name; the icon row finds the icon for it.
      ASSERT_TRUE(Vesk::UI::SmallIconManager::instance);
      PowerUpSmallIcon* icon = Vesk::UI::SmallIconManager::instance->GetIcon(skill->gameObject().name());
      ASSERT_TRUE(icon) << skill->gameObject().name() << " has no icon in the HUD";
      EXPECT_TRUE(icon->cooldownMask) << skill->gameObject().name();
      EXPECT_FALSE(icon->gameObject().activeSelf()) << "hidden until taken";
    }
  }
  EXPECT_GE(skills, 5);
}

TEST_F(HudPanels, TheHubReachesItsPanelsAndTheBackKeyPauses) {
  auto* ui = Vesk::UI::UIController::instance.get();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->objResult);
  EXPECT_FALSE(ui->objResult->activeSelf());
  ASSERT_NE(ui->getPanelContinue(), nullptr);
  EXPECT_FALSE(ui->getPanelContinue()->gameObject().activeSelf());
  ASSERT_NE(ui->getPanelCombo(), nullptr);
  ASSERT_NE(Vesk::UI::SmallIconManager::instance.get(), nullptr);
  Vesk::GameManager::instance->StartPlay();
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Escape});
  rt.TickFrames(2, 1.f / 60);
  EXPECT_FALSE(Vesk::GameManager::instance->isGamePlay);
  engine::Input::Push({engine::InputEvent::Kind::KeyUp, 0, {}, engine::Key::Escape});
  rt.TickFrames(1, 1.f / 60);
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Escape});
  rt.TickFrames(2, 1.f / 60);
  EXPECT_TRUE(Vesk::GameManager::instance->isGamePlay) << "a second back resumes";
}

}  // namespace
