// The first-time tip of a level's HUD sits clear of the HUD's buttons, of the top bar's labels and
// of the steering hint's joystick, on a plain phone screen and on one with a notch.
#include <gtest/gtest.h>

#include <string>

#include "AllTypes.h"
#include "Script/Input/CharacterMobileJoystickInput.h"
#include "Script/Input/JoystickHintModule.h"
#include "Script/Manager/GameManager.h"
#include "Script/UI/FirstTimeTipsModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

// Runs one layout check per screen shape. The fixture sizes the screen, opens an in-memory store
// and loads Level 1; the test then switches on the tip and play, and compares screen rectangles in
// pixels. It walks the runtime's objects twice, first to find the tip's module and then to hold
// the tip's rectangle against what it must not cover. Frames are ticked after the load and again
// after the switches, before a rectangle is read.
struct Phone {
  const char* name;
  int width, height;
  engine::Rect safe;  // pixels from the bottom-left
};

class FirstTimeTipPlacement : public ::testing::TestWithParam<Phone> {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
    const Phone& phone = GetParam();
    engine::Screen::Set(phone.width, phone.height);
    engine::Screen::SetSafeArea(phone.safe);
    ASSERT_EQ(rt.sceneManager().LoadNow("Level 1"), "");
    rt.TickFrames(3, 1.f / 60);
  }
  void TearDown() override { engine::SettingsStore::Close(); }
  // The comparisons are strict, so rectangles that only share an edge do not overlap: with a
  // ending at x = 100 and b starting there, 100 < 100 fails and the result is false.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  }
  engine::Runtime rt;
};

TEST_P(FirstTimeTipPlacement, TheTipCoversNoButtonNoTopBarLabelAndNotTheSteeringHint) {
  Vesk::UI::FirstTimeTipsModule* tips = nullptr;
  // The list can hold null entries, and with several active modules the last one wins.
  for (engine::GameObject* object : rt.objects())
    if (object && object->activeInHierarchy())
      if (auto* t = object->GetComponent<Vesk::UI::FirstTimeTipsModule>()) tips = t;
  ASSERT_TRUE(tips && tips->objTip) << "the level's HUD has a tip panel";
  tips->objTip->SetActive(true);
  ASSERT_TRUE(Vesk::GameManager::instance);
  Vesk::GameManager::instance->isGamePlay = true;  // the steering hint shows with play
  rt.TickFrames(2, 1.f / 60);
  const engine::Rect tip = tips->objTip->GetComponent<engine::RectTransform>()->screenRect();
  const engine::Rect safe = engine::Screen::safeArea();
  EXPECT_TRUE(tip.x >= safe.x && tip.xMax() <= safe.xMax() && tip.y >= safe.y && tip.yMax() <= safe.yMax())
      << "the tip stays in the safe area";
  int checked = 0;
  for (engine::GameObject* object : rt.objects()) {
    // The panel has to be left out, since its rectangle would overlap itself.
    if (!object || !object->activeInHierarchy() || object == tips->objTip.get()) continue;
    const bool button = object->GetComponent<engine::Button>() != nullptr;
    if (auto* hint = object->GetComponent<Vesk::Gameplay::JoystickHintModule>()) {
      ASSERT_TRUE(hint->IsShowing());
      const engine::Rect stick = hint->joystick->rectTransJoystickParent->screenRect();
      EXPECT_FALSE(Overlap(tip, stick)) << "the tip covers the steering hint";
      ++checked;
    }
    // Only direct children of the bar count; a label nested deeper is not compared.
    const bool topLabel = object->GetComponent<engine::Label>() && object->transform().parent() &&
                          object->transform().parent()->gameObject().name() == "TopBar";
    if (!button && !topLabel) continue;
    ++checked;
    const engine::Rect other = object->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_FALSE(Overlap(tip, other)) << "the tip covers " << object->name();
  }
  // Without matches the loop would pass having compared nothing, so at least three checks must
  // have run.
  EXPECT_GT(checked, 2) << "the HUD's pause button and top labels were found";
}

// On the notched screen the safe area runs from y = 60 to 60 + 2140 = 2200, which leaves 60 pixels
// out at the bottom and 2340 - 2200 = 140 at the top.
INSTANTIATE_TEST_SUITE_P(Phones, FirstTimeTipPlacement,
                         ::testing::Values(Phone{"Plain", 1080, 1920, {0, 0, 1080, 1920}},
                                           Phone{"Notched", 1080, 2340, {0, 60, 1080, 2140}},
                                           Phone{"Small", 540, 960, {0, 0, 540, 960}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
