// The steering hint of the first level: the joystick at its rest spot with a circling thumb until
// the player's first drag, remembered in the store so it never shows again.
#include "Script/Input/CharacterMobileJoystickInput.h"
#include "Script/Input/JoystickHintModule.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"

namespace {

using engine::Vec2;
using Vesk::Gameplay::CharacterMobileJoystickInput;
using Vesk::Gameplay::JoystickHintModule;

// The event is only queued here. The helpers below follow it with a Tick, which lets the joystick
// act on it.
void Pointer(engine::InputEvent::Kind kind, Vec2 position) {
  engine::Input::Push({kind, engine::Input::kMouseFinger, position});
}

class JoystickHintTest : public gametest::GameTest {
 protected:
  JoystickHintTest() {
    // On this screen the rest spot of (0.5, 0.25) falls at pixel (500, 500), which is kRest.
    engine::Screen::Set(1000, 2000);
    engine::GameObject& base = engine::GameObject::Create("Base");
    baseRect = &base.AddComponent<engine::RectTransform>();
    knobRect = &engine::GameObject::Create("Knob", &base.transform()).AddComponent<engine::RectTransform>();
    base.SetActive(false);
    engine::GameObject& stick = engine::GameObject::Create("Joystick");
    // The object stays inactive until Open, so a test can still change the hint's settings and the
    // stored value before the modules wake.
    stick.SetActive(false);
    joystick = &stick.AddComponent<CharacterMobileJoystickInput>();
    joystick->rectTransJoystickParent = baseRect;
    joystick->rectTransAnalog = knobRect;
    joystick->fltMaxRadius = 100.f;
    hint = &stick.AddComponent<JoystickHintModule>();
    hint->isShowHint = true;
    hint->posRest = {0.5f, 0.25f};
    // A share of the joystick's radius: half of 100 gives the circle of 50 pixels that the first
    // test measures.
    hint->fltRadius = 0.5f;
  }
  void Open() {
    joystick->gameObject().SetActive(true);
    Tick();
  }
  void Touch(Vec2 at) {
    Pointer(engine::InputEvent::Kind::PointerDown, at);
    Tick();
  }
  void Drag(Vec2 to) {
    Pointer(engine::InputEvent::Kind::PointerMove, to);
    Tick();
  }
  void Lift(Vec2 at) {
    Pointer(engine::InputEvent::Kind::PointerUp, at);
    Tick();
  }
  bool BaseShown() const { return baseRect->gameObject().activeSelf(); }

  static constexpr Vec2 kRest{500.f, 500.f};
  engine::RectTransform* baseRect = nullptr;
  engine::RectTransform* knobRect = nullptr;
  CharacterMobileJoystickInput* joystick = nullptr;
  JoystickHintModule* hint = nullptr;
};

TEST_F(JoystickHintTest, TheThumbCirclesAtTheRestSpotUntilTheFirstDragAndNeverAfter) {
  Playing();
  Open();
  ASSERT_TRUE(hint->IsShowing());
  EXPECT_TRUE(BaseShown());
  EXPECT_EQ(baseRect->screenPosition(), kRest);
  std::vector<Vec2> thumb;
  for (int i = 0; i < 40; ++i, Tick()) thumb.push_back(knobRect->screenPosition());
  for (const Vec2& at : thumb) EXPECT_NEAR(glm::distance(at, kRest), 50.f, 0.5f) << "on its circle";
  // A thumb standing still 50 pixels off the centre would pass the circle check, so its movement
  // is checked apart from it.
  EXPECT_GT(glm::distance(thumb.front(), thumb[20]), 20.f) << "the thumb moves";

  Touch({300, 900});  // a finger down is the player's joystick, not the hint's
  EXPECT_EQ(baseRect->screenPosition(), Vec2(300, 900));
  Lift({300, 900});  // a tap without steering: the hint comes back
  EXPECT_TRUE(hint->IsShowing());
  // A tap must not count as having learned to steer, so nothing is stored yet.
  EXPECT_EQ(engine::SettingsStore::GetInt(hint->strKey), 0);

  Touch({300, 900});
  // 80 pixels to the side is a clear steering move, yet within the radius of 100.
  Drag({380, 900});
  EXPECT_FALSE(hint->IsShowing());
  EXPECT_EQ(engine::SettingsStore::GetInt(hint->strKey), 1) << "remembered at the first drag";
  Lift({380, 900});
  // Thirty frames give a hint that comes back late the time to show itself.
  Tick(30);
  EXPECT_FALSE(BaseShown()) << "after the first drag the joystick floats as it always does";
}

TEST_F(JoystickHintTest, ShowsBesideTheStartControlButNotWhenPlayStopsAfterward) {
  // The manager exists but play has not started, which is the state before the first tap.
  Vesk::GameManager& manager = Manager();
  Open();
  EXPECT_TRUE(hint->IsShowing()) << "before the first tap";
  EXPECT_EQ(baseRect->screenPosition(), kRest);
  manager.StartPlay();
  Tick();
  EXPECT_TRUE(hint->IsShowing());
  manager.isGamePlay = false;  // paused, dead or done
  Tick();
  EXPECT_FALSE(hint->IsShowing());
  EXPECT_FALSE(BaseShown());
}

// One reason for the hint to stay away: whether it is asked for, whether it was already learned,
// and whether play is running.
struct Quiet {
  const char* name;
  bool ask, remembered, playing;
};

class JoystickHintQuiet : public JoystickHintTest, public ::testing::WithParamInterface<Quiet> {};

TEST_P(JoystickHintQuiet, ShowsNoJoystickUntilTouched) {
  const Quiet& c = GetParam();
  // Stored before Open, so the value is already there when the hint wakes.
  engine::SettingsStore::SetInt(hint->strKey, c.remembered ? 1 : 0);
  hint->isShowHint = c.ask;
  Manager().isGamePlay = c.playing;
  Open();
  Tick(10);
  EXPECT_FALSE(hint->IsShowing());
  EXPECT_FALSE(BaseShown());
}

// Each case differs in one condition from a hint that would show. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(JoystickHint, JoystickHintQuiet,
                         ::testing::Values(Quiet{"Remembered", true, true, true},
                                           Quiet{"NotAskedFor", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
