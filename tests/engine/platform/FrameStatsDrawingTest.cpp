/*
 * Opens a small scene offscreen, toggles the frame statistics panel with synthetic F3 events, and
 * checks the result through the pixels read back and the overlay's own figures. PressF3 runs the
 * events through the session at once, so visibility can be checked before the next Draw, while
 * pixel counts need a Draw first.
 */
#include "OffscreenFixture.h"
#include "engine/render/FrameStatsOverlay.h"

namespace platformtest {

namespace {
// The panel sits in the top-left corner: a dark box with white digits.
class OffscreenStats : public Offscreen {
 protected:
  void PressF3() {
    // Zero-filling leaves the repeat flag at 0, which makes this a fresh press rather than an
    // auto-repeat.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F3;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    session.PumpEvents();
  }
  engine::FrameStatsOverlay& overlay() { return runtime.GetSystem<engine::RenderSystem>().statsOverlay(); }
  int WhiteInCorner() const {
    return Count(0, 0, kWidth / 2, kHeight / 4, [](Pixel p) { return p.r > 200 && p.g > 200 && p.b > 200; });
  }
  // Much darker than the green background, which has a green of 153.
  int DarkInCorner() const {
    // The red limit matters too: Red has no green, so the test's box would otherwise count as
    // dark.
    return Count(0, 0, kWidth / 2, kHeight / 4, [](Pixel p) { return p.g < 60 && p.r < 60; });
  }
};
}  // namespace

TEST_F(OffscreenStats, F3ShowsThePanelOverTheSceneAndF3AgainHidesIt) {
  MakeCamera({0.2f, 0.6f, 0.3f, 1.f});
  MakeUnlit("box", {0.f, 0.f, 5.f}, engine::Colors::Red);
  Draw(2);
  EXPECT_FALSE(overlay().visible()) << "off by default";
  EXPECT_EQ(WhiteInCorner(), 0);
  EXPECT_EQ(DarkInCorner(), 0);

  PressF3();
  ASSERT_TRUE(overlay().visible());
  Draw(2);
  EXPECT_GT(WhiteInCorner(), 40) << "the figures' digits";
  EXPECT_GT(DarkInCorner(), 400) << "the box behind them";

  PressF3();
  EXPECT_FALSE(overlay().visible());
  Draw();
  EXPECT_EQ(WhiteInCorner(), 0);
}

TEST_F(OffscreenStats, DrawCallsShownAreThoseTheRendererCounted) {
  MakeCamera();
  for (int i = 0; i < 4; ++i) MakeUnlit("box", {static_cast<float>(i) - 2.f, 0.f, 12.f}, engine::Colors::Red);
  MakeUnlit("sphere", {0.f, -3.f, 12.f}, engine::Colors::White);
  PressF3();
  Draw();
  const int counted = runtime.GetSystem<engine::RenderSystem>().stats().drawCalls;
  // The four boxes share one instanced call, so 1 + 1 + 2 = 4.
  EXPECT_EQ(counted, 4) << "boxes, the sphere, the panel's plain box and its figures";
  Draw();
  EXPECT_EQ(overlay().figures().drawCalls, counted);
  EXPECT_GT(overlay().figures().fps, 0.0);
}

}  // namespace platformtest
