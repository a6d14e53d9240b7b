/*
 * Feeds made-up frames to the overlay and reads back its figures, with no window or clock
 * involved. Toggle shows or hides it and starts the measuring afresh; Sample then takes a frame's
 * seconds, timings and draw calls. The first frame after showing is published at once, later ones
 * are averaged over half a second, and draw calls follow each frame. Lines turns the figures into
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FrameStatsOverlay.h"

namespace {
using engine::FrameStatsOverlay;

// The middle timing is a fixed filler that no test looks at.
engine::FrameTimings Timings(double physics, double logic) { return {physics, 1.0, logic}; }
engine::RenderStats Draws(int calls) {
  engine::RenderStats s;
  s.drawCalls = calls;
  return s;
}

FrameStatsOverlay Shown() {
  FrameStatsOverlay o;
  o.Toggle();
  return o;
}
}  // namespace

TEST(FrameStatsOverlay, IsHiddenUntilToggledAndHidesOnTheNextToggle) {
  FrameStatsOverlay o;
  EXPECT_FALSE(o.visible());
  o.Toggle();
  EXPECT_TRUE(o.visible());
  o.Toggle();
  EXPECT_FALSE(o.visible());
}

TEST(FrameStatsOverlay, ShowsTheFirstFrameAtOnce) {
  FrameStatsOverlay o = Shown();
  o.Sample(0.025, Timings(1.5, 4.0), Draws(7));
  EXPECT_DOUBLE_EQ(o.figures().fps, 40.0);
  EXPECT_DOUBLE_EQ(o.figures().frameMs, 25.0);
  EXPECT_DOUBLE_EQ(o.figures().physicsMs, 1.5);
  EXPECT_DOUBLE_EQ(o.figures().logicMs, 4.0);
  EXPECT_EQ(o.figures().drawCalls, 7);
}

// The opening 0.1 s frame stays out of the next average. If it counted, nine more frames would
// bring the window to 0.53 s and close it too early.
TEST(FrameStatsOverlay, AveragesOverHalfASecondAndHoldsTheFiguresMeanwhile) {
  FrameStatsOverlay o = Shown();
  o.Sample(0.1, Timings(9.0, 9.0), Draws(1));  // published at once
  // Then ten frames alternating 30 ms and 70 ms: 0.5 s in all.
  for (int i = 0; i < 9; ++i) {
    // Odd frames are slow, so the loop has five fast and four slow ones: 0.15 + 0.28 = 0.43 s,
    // still short of half a second.
    const bool slow = i % 2 == 1;
    o.Sample(slow ? 0.07 : 0.03, Timings(slow ? 3.0 : 1.0, slow ? 6.0 : 2.0), Draws(20 + i));
    EXPECT_DOUBLE_EQ(o.figures().fps, 10.0) << "frame " << i << ": the window is still open";
    EXPECT_EQ(o.figures().drawCalls, 20 + i) << "draw calls follow every frame";
  }
  // The tenth frame completes 0.5 s: 10 / 0.5 = 20 fps and 50 ms a frame. Physics averages (5 x 1
  // + 5 x 3) / 10 = 2 ms and logic (5 x 2 + 5 x 6) / 10 = 4 ms.
  o.Sample(0.07, Timings(3.0, 6.0), Draws(42));
  EXPECT_NEAR(o.figures().fps, 20.0, 1e-9);
  EXPECT_NEAR(o.figures().frameMs, 50.0, 1e-9);
  EXPECT_NEAR(o.figures().physicsMs, 2.0, 1e-9);
  EXPECT_NEAR(o.figures().logicMs, 4.0, 1e-9);
  EXPECT_EQ(o.figures().drawCalls, 42);
}

TEST(FrameStatsOverlay, ShowingAgainForgetsWhatWasMeasuredBefore) {
  FrameStatsOverlay o = Shown();
  o.Sample(0.1, Timings(9.0, 9.0), Draws(3));
  // This frame leaves a window half filled, which hiding and showing must drop along with the
  // published figures.
  o.Sample(0.1, Timings(9.0, 9.0), Draws(3));
  o.Toggle();
  o.Toggle();
  EXPECT_EQ(o.figures().drawCalls, 0);
  o.Sample(1.0 / 60.0, Timings(0.5, 1.0), Draws(5));
  EXPECT_NEAR(o.figures().fps, 60.0, 1e-9) << "a fresh start publishes the first frame alone";
  EXPECT_DOUBLE_EQ(o.figures().physicsMs, 0.5);
}

TEST(FrameStatsOverlay, LinesNameEveryFigureWithItsUnit) {
  FrameStatsOverlay o = Shown();
  o.Sample(1.0 / 60.0, Timings(0.25, 1.5), Draws(12));
  // Comparing the whole list fixes the order and the rounding too: 16.67 becomes 16.7, while
  // physics and logic keep two decimals.
  EXPECT_EQ(o.Lines(),
            (std::vector<std::string>{"60 fps", "frame 16.7 ms", "draw calls 12", "physics 0.25 ms", "logic 1.50 ms"}));
}
