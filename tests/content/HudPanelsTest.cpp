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
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMotion.h"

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

namespace {

struct Phone {
  const char* name;
  int width, height;
};

// On a boss level the boss bar shows under the icon row, which holds the run's power-ups, while
// the combo panel stands at the right: on any phone none of them covers another.
TEST_F(HudPanels, TheBossBarClearsTheIconRowAndTheComboPanel) {
  const Phone phones[] = {
      {"1080x1920", 1080, 1920}, {"1080x2400", 1080, 2400}, {"720x1280", 720, 1280}, {"1536x2048 tablet", 1536, 2048}};
  engine::GameObject* hud = engine::FindObjectByName("Hud");
  ASSERT_TRUE(hud);
  const auto part = [&](const char* path) {
    engine::Transform* t = hud->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  };
  engine::GameObject* bar = part("Canvas/TopBar/BossBar");
  engine::GameObject* combo = part("Canvas/TopBar/ComboPanel");
  engine::GameObject* icons = part("Canvas/TopBar/Icons");
  ASSERT_TRUE(bar && combo && icons);
  bar->transform().SetLocalScale({1, 1, 1});  // grown, as when the boss shows
  auto& comboRect = *combo->GetComponent<engine::RectTransform>();
  comboRect.anchoredPosition = combo->GetComponent<engine::UIMotion>()->keyframes.back().anchoredPosition;
  // Six power-ups: one per room of the longest level.
  const auto& row = icons->transform().children();
  for (std::size_t i = 0; i < row.size() && i < 6; ++i) row[i]->gameObject().SetActive(true);
  const auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  };
  for (const Phone& phone : phones) {
    SCOPED_TRACE(phone.name);
    engine::Screen::Set(phone.width, phone.height);
    rt.TickFrames(2, 1.f / 60);
    const engine::Rect barRect = bar->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_GT(barRect.width, phone.width * 0.4f) << "a bar a player reads at a glance";
    EXPECT_FALSE(overlaps(barRect, comboRect.screenRect())) << "the combo panel covers the boss bar";
    for (engine::Transform* icon : icons->transform().children()) {
      if (!icon->gameObject().activeSelf()) continue;
      const engine::Rect iconRect = icon->gameObject().GetComponent<engine::RectTransform>()->screenRect();
      EXPECT_FALSE(overlaps(barRect, iconRect)) << icon->gameObject().name() << " covers the boss bar";
      EXPECT_FALSE(overlaps(comboRect.screenRect(), iconRect))
          << "the combo panel covers " << icon->gameObject().name();
    }
  }
}

}  // namespace
