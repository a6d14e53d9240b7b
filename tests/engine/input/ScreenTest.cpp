/*
 * Checks the size and safe area that Screen reports, and the text form in which a simulated safe
 * area is given. Screen's static calls act on the current runtime, so a runtime must exist before
 * they are used. The reported area is the simulated one if set, else the device's own while it
 * fits, else the full screen. Rectangles are x, y, width and height, with y counted up from the
 * bottom edge.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/input/SafeAreaOption.h"
#include "engine/input/Screen.h"

using engine::Rect;
using engine::SafeAreaOption;
using engine::Screen;

namespace {

// Each test has a runtime, and so a screen, of its own.
struct ScreenTest : ::testing::Test {
  engine::Runtime rt;
};

TEST_F(ScreenTest, DefaultsToThePortraitReferenceWithAFullSafeArea) {
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::safeArea(), Rect(0.f, 0.f, 1080.f, 1920.f));
  Screen::Set(720, 1280);
  EXPECT_EQ(Screen::safeArea(), Rect(0.f, 0.f, 720.f, 1280.f)) << "without a device area the safe area is the screen";
}

TEST_F(ScreenTest, DeviceSafeAreaIsKeptUntilItNoLongerFits) {
  Screen::Set(1080, 2400);
  // 48 + 2280 = 2328 fits a height of 2400 but not the 1080 left after the rotation below.
  Screen::SetSafeArea({0.f, 48.f, 1080.f, 2280.f});
  EXPECT_EQ(Screen::safeArea(), Rect(0.f, 48.f, 1080.f, 2280.f));
  const unsigned before = Screen::version();
  Screen::Set(2400, 1080);  // rotated: the old area sticks out of the screen
  // The version changes with the size, so code that keeps a layout can tell that it is stale.
  EXPECT_NE(Screen::version(), before);
  EXPECT_EQ(Screen::safeArea(), Rect(0.f, 0.f, 2400.f, 1080.f));
}

TEST_F(ScreenTest, SimulatedSafeAreaWinsAndFollowsTheScreenSize) {
  Screen::SetSafeArea({0.f, 10.f, 1080.f, 1900.f});
  Screen::SetSafeAreaOverride(SafeAreaOption::Parse("top=80,bottom=40"));
  EXPECT_EQ(Screen::safeArea(), Rect(0.f, 40.f, 1080.f, 1800.f));
  Screen::Set(720, 1600);
  // The insets are applied afresh to the new size: 1600 - 80 - 40 = 1480.
  EXPECT_EQ(Screen::safeArea(), Rect(0.f, 40.f, 720.f, 1480.f));
  Screen::SetSafeAreaOverride(std::nullopt);
  // The device area set at the start reaches 1080 wide and 1910 high, too large for 720 x 1600, so
  // the full screen is used.
  EXPECT_EQ(Screen::safeArea(), Rect(0.f, 0.f, 720.f, 1600.f));
}

TEST(Screen, EachRuntimeHasItsOwnSizeAndSafeArea) {
  auto first = std::make_unique<engine::Runtime>();
  Screen::Set(720, 1280);
  Screen::SetSafeAreaOverride(SafeAreaOption::Parse("top=80"));
  {
    // Constructing a runtime makes it the current one, so the calls below reach this screen and
    // not the first.
    engine::Runtime beside;
    EXPECT_EQ(Screen::width(), 1080) << "a new runtime starts from the portrait reference";
    EXPECT_EQ(Screen::safeArea(), Rect(0.f, 0.f, 1080.f, 1920.f));
    Screen::Set(2400, 1080);
    // Makes the first runtime current until the block ends: its 1280 less the 80 on top gives
    // 1200. Being declared last, the scope is undone before the runtime beside it is destroyed.
    const engine::Runtime::Scope scope(*first);
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::safeArea(), Rect(0.f, 0.f, 720.f, 1200.f));
  }
  EXPECT_EQ(Screen::height(), 1280);
  first.reset();
  engine::Runtime after;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::safeArea(), Rect(0.f, 0.f, 1080.f, 1920.f)) << "no simulated notch is left over";
}

TEST(SafeAreaOption, ParsesInsetsAndRectangles) {
  struct Case {
    const char* text;
    Rect onDefaultScreen;  // 1080 x 1920
  };
  // Blanks around names and numbers are ignored and fractions are kept. For the crossing insets,
  // 1080 - 1400 would be -320, so the width stops at 0 while x stays at 700.
  const Case cases[] = {
      {"top=80,bottom=40", {0.f, 40.f, 1080.f, 1800.f}},
      {" left = 44 , right=44 ", {44.f, 0.f, 992.f, 1920.f}},
      {"bottom=12.5", {0.f, 12.5f, 1080.f, 1907.5f}},
      {"0,40,1080,1840", {0.f, 40.f, 1080.f, 1840.f}},
      {"100, 200, 300, 400", {100.f, 200.f, 300.f, 400.f}},
      {"0,0,2000,3000", {0.f, 0.f, 1080.f, 1920.f}},      // cut to the screen
      {"left=700,right=700", {700.f, 0.f, 0.f, 1920.f}},  // insets that cross leave nothing, never less
  };
  for (const Case& c : cases) {
    std::string error;
    const auto option = SafeAreaOption::Parse(c.text, &error);
    ASSERT_TRUE(option) << c.text << ": " << error;
    EXPECT_EQ(option->Apply(1080, 1920), c.onDefaultScreen) << c.text;
  }
}

TEST(SafeAreaOption, RejectsMalformedTextNamingIt) {
  // Covers a missing, negative or non-numeric value, an unknown or repeated side, too few or too
  // many numbers, a zero width, a trailing unit, a wrong separator and infinity.
  const char* bad[] = {"",          "top=",    "top=-5",    "middle=3", "top=1,top=2",      "1,2,3",
                       "1,2,3,4,5", "a,b,c,d", "0,0,0,100", "top=8px",  "top=80;bottom=40", "0,0,10,inf"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(SafeAreaOption::Parse(text, &error)) << text;
    EXPECT_NE(error.find(std::string("\"") + text + "\""), std::string::npos) << error;
  }
}

}  // namespace
