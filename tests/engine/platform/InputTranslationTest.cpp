/*
 * Feeds hand-built SDL events to the translator and checks what comes out on its two outputs.
 * Pointer, touch and key events reach the engine's static Input, where the tests read them after
 * Frame has begun a new input frame. Window events and the F3 and F11 shortcuts set flags in the
 * signals struct, which can be read straight after Send. The fixture starts with window and
 * drawable both 200 by 400, so positions are unscaled unless a test sets other sizes.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "platform/SdlEventTranslator.h"

namespace {

using engine::Input;
using engine::Key;

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  // SDL_Event is a union, so the coordinates must go into the member that matches the type; motion
  // and button events lay them out differently.
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class Translation : public ::testing::Test {
 protected:
  void SetUp() override { translator.SetSizes(200, 400, 200, 400); }
  void Send(const SDL_Event& e) { translator.Translate(e, signals); }
  void Frame() { Input::BeginFrame(); }

  engine::Runtime rt;  // whose input the translated events reach
  engine::SdlEventTranslator translator;
  engine::WindowSignals signals;
};

TEST_F(Translation, MousePressDragAndReleaseBecomePointerDownHeldAndUp) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 20, 390));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButton());
  // SDL counts y downwards from the top, so row 390 of 400 becomes 400 - 1 - 390 = 9.
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(20.f, 9.f)) << "origin at the bottom-left";

  Send(Mouse(SDL_MOUSEMOTION, 120, 100));
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown());
  EXPECT_TRUE(Input::GetMouseButton());
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(120.f, 299.f));

  Send(Mouse(SDL_MOUSEBUTTONUP, 130, 100));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_FALSE(Input::GetMouseButton());
  // A frame without new events ends the release: the up state lasts for a single frame.
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonUp());
}

TEST_F(Translation, MousePositionsScaleToDrawablePixels) {
  translator.SetSizes(200, 400, 400, 800);  // a high-density display
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 50, 0));
  Frame();
  // The flip happens in window units before scaling: (400 - 1 - 0) * 2 = 798, where flipping after
  // scaling would give 799.
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(100.f, 798.f));
}

TEST_F(Translation, ASecondTouchDoesNotMoveThePrimaryPointer) {
  // Finger coordinates are fractions of the window, so x is 0.25 * 200 = 50 and y is (1 - 0.75) *
  // 400 = 100, without the one-pixel step mouse rows take.
  Send(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(50.f, 100.f));

  // Finger 9 lands while finger 7 is down: it raises the touch count but neither starts a new
  // press nor moves the pointer.
  Send(Finger(SDL_FINGERDOWN, 9, 0.9f, 0.1f));
  Send(Finger(SDL_FINGERMOTION, 9, 0.8f, 0.2f));
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_FALSE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(50.f, 100.f));

  Send(Finger(SDL_FINGERUP, 9, 0.8f, 0.2f));
  Send(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  Frame();
  EXPECT_TRUE(Input::GetMouseButton()) << "lifting the second finger leaves the first held";
  EXPECT_EQ(Input::mousePosition(), engine::Vec2(100.f, 200.f));
}

TEST_F(Translation, MouseCopiesOfTouchesAreIgnored) {
  SDL_Event e = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  // SDL marks mouse events it synthesises from touches with this id; accepting them would report
  // one touch twice.
  e.button.which = SDL_TOUCH_MOUSEID;
  Send(e);
  Frame();
  EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(Translation, KeysMapToEngineKeys) {
  const std::pair<SDL_Keycode, Key> table[] = {{SDLK_a, Key::A},
                                               {SDLK_z, Key::Z},
                                               {SDLK_0, Key::Num0},
                                               {SDLK_9, Key::Num9},
                                               {SDLK_F1, Key::F1},
                                               {SDLK_F12, Key::F12},
                                               {SDLK_UP, Key::Up},
                                               {SDLK_SPACE, Key::Space},
                                               {SDLK_ESCAPE, Key::Escape},
                                               {SDLK_RETURN, Key::Enter},
                                               {SDLK_RSHIFT, Key::RightShift},
                                               {SDLK_CAPSLOCK, Key::Unknown}};
  // Caps Lock stands for keys the engine has no name for, which map to Unknown.
  for (const auto& [sdl, key] : table) EXPECT_EQ(engine::SdlEventTranslator::MapKey(sdl), key) << sdl;

  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = SDLK_w;
  Send(down);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::W));
  SDL_Event repeat = down;
  repeat.key.repeat = 1;
  Send(repeat);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::W)) << "auto-repeat is not a new press";
  EXPECT_TRUE(Input::GetKey(Key::W));
}

TEST_F(Translation, WindowEventsRaiseSignals) {
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  Send(f11);
  EXPECT_TRUE(signals.toggleFullscreen);

  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;
  window.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(window);
  EXPECT_TRUE(signals.focusLost);
  window.window.event = SDL_WINDOWEVENT_CLOSE;
  Send(window);
  EXPECT_TRUE(signals.quit);
}

TEST_F(Translation, OnlyPressingF3TogglesTheFrameStats) {
  SDL_Event key{};
  key.key.keysym.sym = SDLK_F3;
  struct Case {
    Uint32 type;
    Uint8 repeat;
    bool toggles;
  };
  // The signals are cleared before each case so a flag raised by one cannot satisfy the next. The
  // real press comes last because its type and repeat value stay in the event and are reused for
  // the F11 check below.
  for (const Case c : {Case{SDL_KEYUP, 0, false}, Case{SDL_KEYDOWN, 1, false}, Case{SDL_KEYDOWN, 0, true}}) {
    signals = {};
    key.type = c.type;
    key.key.repeat = c.repeat;
    Send(key);
    EXPECT_EQ(signals.toggleFrameStats, c.toggles) << "type " << c.type << " repeat " << int(c.repeat);
    EXPECT_FALSE(signals.toggleFullscreen);
  }
  signals = {};
  key.key.keysym.sym = SDLK_F11;
  Send(key);
  EXPECT_FALSE(signals.toggleFrameStats) << "F11 is fullscreen only";
}

TEST_F(Translation, LosingFocusLetsGoOfHeldFingers) {
  // No button-up event follows, so the release seen below can come only from the loss of focus.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20));
  Frame();
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(lost);
  Frame();
  EXPECT_FALSE(Input::GetMouseButton());
  EXPECT_TRUE(Input::GetMouseButtonUp());
}

}  // namespace
