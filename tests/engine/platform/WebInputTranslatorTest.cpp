/*
 * Feeds browser-style touch, mouse, keyboard and focus events to WebInputTranslator and checks
 * what the game then reads from Input. Events go in first, Frame begins the next input frame, and
 * the presses, releases and positions are checked after that. The last test joins the translator
 * to FocusResponse, so that a hidden page reaches the components and the audio device as a pause.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "platform/FocusResponse.h"
#include "platform/web/WebInputTranslator.h"

namespace {

using engine::FocusChange;
using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::WebPhase;
using engine::WebTouch;

// A 100 x 200 CSS pixel canvas drawn at twice the pixels, as on a phone with devicePixelRatio 2.
class WebInput : public ::testing::Test {
 protected:
  // Input is reached through static calls, so it is reset before and after each test to keep held
  // keys and fingers from leaking into the next one. The sizes must be set before any position is
  // sent, as they give the scale and the height for flipping y.
  void SetUp() override {
    Input::Reset();
    translator.SetSizes(100.f, 200.f, 200, 400);
  }
  void TearDown() override { Input::Reset(); }
  void Touch(WebPhase phase, std::vector<WebTouch> changed) { translator.Touches(phase, changed); }
  void Frame() { Input::BeginFrame(); }

  engine::Runtime rt;  // whose input the translator feeds
  engine::WebInputTranslator translator;
};

// Browser y grows downwards and Input's grows upwards, so y is flipped before scaling: (10, 20)
// becomes (10 x 2, (200 - 20) x 2) = (20, 360).
TEST_F(WebInput, TouchesBecomeDrawablePixelsFromTheBottomLeft) {
  Touch(WebPhase::Start, {{5, 10.f, 20.f}});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), Vec2(20.f, 360.f));
  Touch(WebPhase::Move, {{5, 100.f, 200.f}});
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vec2(200.f, 0.f)) << "the bottom-right corner";
}

TEST_F(WebInput, EachFingerKeepsItsIdAndOnlyThePrimaryOneSteers) {
  Touch(WebPhase::Start, {{11, 25.f, 50.f}});
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vec2(50.f, 300.f));

  // A second finger lands and moves in one event each, as a browser sends them.
  Touch(WebPhase::Start, {{4, 80.f, 150.f}});
  Touch(WebPhase::Move, {{4, 70.f, 140.f}});
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_FALSE(Input::GetMouseButtonDown()) << "the second finger is no new press";
  // Had the second finger steered, its move to (70, 140) would read as (140, 120).
  EXPECT_EQ(Input::mousePosition(), Vec2(50.f, 300.f)) << "nor does it move the steering finger";

  // One event carrying both fingers: only the primary one's move counts.
  Touch(WebPhase::Move, {{4, 10.f, 10.f}, {11, 50.f, 100.f}});
  Frame();
  // Finger 11 is listed second in the event, so the primary finger is found by its id and not by
  // its place in the list: (50, 100) gives (100, 200), where finger 4 would have given (20, 380).
  EXPECT_EQ(Input::mousePosition(), Vec2(100.f, 200.f));

  Touch(WebPhase::End, {{4, 10.f, 10.f}});
  Frame();
  EXPECT_TRUE(Input::GetMouseButton()) << "lifting the second finger leaves the first held";
  EXPECT_EQ(Input::touchCount(), 1);

  Touch(WebPhase::End, {{11, 50.f, 100.f}});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_EQ(Input::touchCount(), 0);
}

// A cancel must release the finger too, or the button would stay held with no later event to end
// it.
TEST_F(WebInput, ACancelledTouchEndsLikeALiftedOne) {
  Touch(WebPhase::Start, {{2, 50.f, 50.f}});
  Frame();
  Touch(WebPhase::Cancel, {{2, 50.f, 50.f}});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_FALSE(Input::GetMouseButton());
  EXPECT_EQ(Input::touchCount(), 0);
}

// Buttons carry the browser's numbers: 0 is the left one, 2 the right one. A move is reported with
// or without a press.
TEST_F(WebInput, TheLeftMouseButtonIsAFingerAndTheOthersAreIgnored) {
  translator.Mouse(WebPhase::Start, 2, 10.f, 10.f);  // the right button
  Frame();
  EXPECT_FALSE(Input::GetMouseButton());

  translator.Mouse(WebPhase::Move, 0, 30.f, 40.f);
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vec2(60.f, 320.f)) << "a hovering mouse still reports where it is";

  translator.Mouse(WebPhase::Start, 0, 30.f, 40.f);
  translator.Mouse(WebPhase::Move, 0, 35.f, 40.f);
  Frame();
  // Press and move arrived within one frame: the press is still seen, and the position is that of
  // the later move, (35, 40) giving (70, 320).
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), Vec2(70.f, 320.f));
  translator.Mouse(WebPhase::End, 2, 35.f, 40.f);
  Frame();
  EXPECT_TRUE(Input::GetMouseButton()) << "releasing another button keeps the drag";
  translator.Mouse(WebPhase::End, 0, 35.f, 40.f);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp());
}

// The codes name a place on the keyboard and not the letter it types, so KeyW stays the same key
// on a layout that prints another letter there.
TEST(WebKeys, KeyCodesMapByWhereTheKeySits) {
  // The unknown entries pin down exact matching: a number outside F1 to F12, a trailing character,
  // a lower-case letter or an empty code must not slip through as a near match. Both Enter keys
  // share one Key.
  const std::pair<const char*, Key> table[] = {
      {"KeyA", Key::A},         {"KeyW", Key::W},
      {"KeyZ", Key::Z},         {"Digit0", Key::Num0},
      {"Digit9", Key::Num9},    {"F1", Key::F1},
      {"F12", Key::F12},        {"ArrowUp", Key::Up},
      {"ArrowLeft", Key::Left}, {"Space", Key::Space},
      {"Enter", Key::Enter},    {"NumpadEnter", Key::Enter},
      {"Escape", Key::Escape},  {"ShiftRight", Key::RightShift},
      {"F13", Key::Unknown},    {"F0", Key::Unknown},
      {"F1x", Key::Unknown},    {"Keya", Key::Unknown},
      {"KeyAB", Key::Unknown},  {"Quote", Key::Unknown},
      {"", Key::Unknown},
  };
  for (const auto& [code, key] : table) EXPECT_EQ(engine::WebInputTranslator::MapKey(code), key) << '"' << code << '"';
}

// The result of Keyboard says whether the game takes the key, and with it whether the page should
// be kept from acting on it. The last argument marks an auto-repeat, which is still taken but
// makes no new press.
TEST_F(WebInput, KeysThatTheGameTakesAreKeptFromThePageButFunctionKeysAreNot) {
  EXPECT_TRUE(translator.Keyboard(true, "KeyD", false));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::D));
  EXPECT_TRUE(translator.Keyboard(true, "KeyD", true)) << "a repeat is still the game's key";
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::D)) << "auto-repeat is not a new press";
  EXPECT_TRUE(Input::GetKey(Key::D));
  EXPECT_TRUE(translator.Keyboard(false, "KeyD", false));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::D));

  // Refused even though function keys such as F1 and F12 have a Key in MapKey, so a known key
  // alone does not make the result true.
  EXPECT_FALSE(translator.Keyboard(true, "F5", false)) << "reloading stays the browser's";
  EXPECT_FALSE(translator.Keyboard(true, "CapsLock", false));
}

// Focus means visible and focused together. A change is returned just when that combined state
// flips, and None otherwise, so two events for one departure give a single Lost.
TEST_F(WebInput, HidingThePageOrBlurringTheWindowLosesFocusOnceAndBothMustComeBack) {
  translator.Keyboard(true, "KeyW", false);
  Touch(WebPhase::Start, {{1, 50.f, 50.f}});
  Frame();
  ASSERT_TRUE(Input::GetKey(Key::W));

  // Losing focus lets go of what is held, since the release may happen where the page gets no
  // event for it.
  EXPECT_EQ(translator.PageVisible(false), FocusChange::Lost);
  Frame();
  EXPECT_FALSE(Input::GetKey(Key::W)) << "a key held when the page hid is let go";
  EXPECT_TRUE(Input::GetMouseButtonUp()) << "and so is the finger";

  EXPECT_EQ(translator.WindowFocused(false), FocusChange::None) << "already away";
  EXPECT_EQ(translator.PageVisible(true), FocusChange::None) << "visible but still unfocused";
  EXPECT_FALSE(translator.hasFocus());
  EXPECT_EQ(translator.WindowFocused(true), FocusChange::Gained);
  EXPECT_EQ(translator.WindowFocused(true), FocusChange::None) << "a repeated focus event changes nothing";
  EXPECT_EQ(translator.WindowFocused(false), FocusChange::Lost);
  EXPECT_EQ(translator.WindowFocused(true), FocusChange::Gained);
}

// Keeps the pause calls in order, so a test can see a repeated call as well as a missing one.
class PauseRecorder : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
  std::vector<bool> calls;
};

TEST(WebFocus, AHiddenPagePausesTheGameAndSilencesItUntilItShowsAgain) {
  engine::Log::SetEcho(false);
  engine::Runtime runtime;
  auto& recorder = engine::GameObject::Create("R").AddComponent<PauseRecorder>();
  engine::AudioDevice& audio = engine::AudioDevice::Get();
  runtime.Tick(1.f / 60.f);  // only started components hear about focus
  engine::WebInputTranslator translator;
  // None is left out because Apply takes a plain bool and would treat it as a loss of focus.
  auto apply = [&](FocusChange change) {
    if (change != FocusChange::None) engine::FocusResponse::Apply(runtime, change == FocusChange::Gained);
  };

  apply(translator.PageVisible(false));
  // The sense turns round on the way: Lost calls Apply with false, and the component hears paused
  // = true.
  EXPECT_EQ(recorder.calls, std::vector<bool>{true});
  EXPECT_TRUE(audio.paused());
  apply(translator.WindowFocused(false));
  EXPECT_EQ(recorder.calls, std::vector<bool>{true}) << "no second pause";
  apply(translator.PageVisible(true));
  apply(translator.WindowFocused(true));
  // Becoming visible alone returns None, so the false comes from the window's focus. The outer
  // parentheses keep the macro from splitting its argument at the comma.
  EXPECT_EQ(recorder.calls, (std::vector<bool>{true, false}));
  EXPECT_FALSE(audio.paused());
  Input::Reset();
}

}  // namespace
