/*
 * Checks that a TouchTargetPadder on a panel widens the touch area of a control that is too small
 * for a finger, and leaves a big enough one alone. The fixture builds an event system, a canvas, a
 * panel and a button whose listener raises clicks. Tests then push pointer events through the
 * input queue and read that counter, or call Pad directly and look at the rectangle it returns.
 */
#include <gtest/gtest.h>

#include "Script/UI/TouchTargetPadder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"

namespace {

using engine::Vec2;

// A 1080 x 1920 screen showing its canvas at one pixel a unit; a thin 400 x 20 button in the
// middle (y 950..970) under a panel that may pad it.
class TouchTargetPadderTest : public gametest::GameTest {
 protected:
  TouchTargetPadderTest() {
    engine::Screen::Set(1080, 1920);
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& r = panel.AddComponent<engine::RectTransform>();
    r.anchorMin = {0.f, 0.f};
    r.anchorMax = {1.f, 1.f};
    r.sizeDelta = {0.f, 0.f};
    auto& track = thin.AddComponent<engine::RectTransform>();
    track.sizeDelta = {400.f, 20.f};
    // With the pivot in the lower left corner, the offset of -200, -10 is what centres the track
    // on 540, 960, so it spans x 340 to 740.
    track.pivot = {0.f, 0.f};  // the pad is centred on the control whatever its pivot
    track.anchoredPosition = {-200.f, -10.f};
    thin.AddComponent<engine::Image>();
    thin.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
  }
  // The screen size is set through a static call and would outlast this fixture, so it is put back
  // for the tests that follow.
  ~TouchTargetPadderTest() override { engine::Screen::Reset(); }

  // Press and release are handled in separate frames, at the same point and with the same pointer
  // id, 1, to make one click.
  void Tap(Vec2 at) {
    engine::Input::Push({engine::InputEvent::Kind::PointerDown, 1, at});
    Tick();
    engine::Input::Push({engine::InputEvent::Kind::PointerUp, 1, at});
    Tick();
  }

  // Declaration order matters: members are built from top to bottom before the constructor body,
  // and panel and thin each take the object above as parent.
  engine::GameObject& canvas = engine::GameObject::Create("Canvas");
  engine::GameObject& panel = engine::GameObject::Create("Panel", &canvas.transform());
  engine::GameObject& thin = engine::GameObject::Create("Thin", &panel.transform());
  int clicks = 0;
};

TEST_F(TouchTargetPadderTest, AThinControlAnswersAFingerOverTheMinimumSize) {
  Tick();
  Tap({540, 1010});
  EXPECT_EQ(clicks, 0) << "unpadded, 50 units above the track is a miss";
  panel.AddComponent<TouchTargetPadder>();
  Tick();
  Tap({540, 1010});
  // A pad 132 high centred on y 960 covers 894 to 1026, so both 1010 and 900 fall inside it.
  Tap({540, 900});
  EXPECT_EQ(clicks, 2) << "padded to 132 units high, 50 units off the track is a hit";
  Tap({540, 1050});
  Tap({300, 960});
  EXPECT_EQ(clicks, 2) << "the pad is 132 high and no wider than the track: 90 units off is a miss, so is left of it";
  Tap({600, 960});
  EXPECT_EQ(clicks, 3);
}

TEST_F(TouchTargetPadderTest, AControlBigEnoughIsLeftAlone) {
  auto& padder = panel.AddComponent<TouchTargetPadder>();
  auto& big = engine::GameObject::Create("Big", &panel.transform());
  big.AddComponent<engine::RectTransform>().sizeDelta = {200.f, 140.f};
  EXPECT_EQ(padder.Pad(*engine::RectTransform::Of(big)), nullptr);
  EXPECT_EQ(big.transform().childCount(), 0);
  // Now just the height falls short: 200 already exceeds 150 and is kept, while 140 is raised to
  // 150, giving a pad of 200 x 150.
  padder.fltMinSize = 150.f;
  engine::RectTransform* pad = padder.Pad(*engine::RectTransform::Of(big));
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->rect().size(), Vec2(200.f, 150.f));
}

}  // namespace
