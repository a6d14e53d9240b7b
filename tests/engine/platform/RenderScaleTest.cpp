/*
 * Drives the render scale controller with made-up frame times and checks how it moves between its
 * ceiling and half of that. Sample takes one frame at a time and judges them in windows of kWindow
 * frames, so the tests feed whole windows to keep their steps aligned with its decisions. Long
 * windows lower the scale, a run of steady ones raises it again.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/web/RenderScale.h"

namespace {

using engine::RenderScale;

constexpr double kBudget = 1000.0 / 60.0;

// Feeds whole windows of frames of one length; true when any of them changed the scale.
bool Windows(RenderScale& scale, int windows, double frameMs) {
  bool changed = false;
  // The |= operator does not short-circuit, so Sample still gets every frame after a change.
  for (int i = 0; i < windows * RenderScale::kWindow; ++i) changed |= scale.Sample(frameMs, kBudget);
  return changed;
}

TEST(RenderScale, StartsAtThePixelRatioCappedAtTwo) {
  struct Case {
    double pixelRatio, scale;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A ratio of zero or NaN falls back to 1, while a ratio below 1 is kept as it is.
  for (const Case& c : {Case{1.0, 1.0}, Case{1.5, 1.5}, Case{2.0, 2.0}, Case{3.0, 2.0}, Case{0.75, 0.75},
                        Case{0.0, 1.0}, Case{nan, 1.0}})
    EXPECT_DOUBLE_EQ(RenderScale(c.pixelRatio).scale(), c.scale) << "pixel ratio " << c.pixelRatio;
}

TEST(RenderScale, LongFramesStepItDownToHalfTheCeilingAndNoFurther) {
  struct Case {
    double pixelRatio, ceiling, floor;
  };
  for (const Case& c : {Case{3.0, 2.0, 1.0}, Case{2.0, 2.0, 1.0}, Case{1.0, 1.0, 0.5}, Case{0.75, 0.75, 0.375}}) {
    RenderScale scale(c.pixelRatio);
    EXPECT_TRUE(Windows(scale, 1, 30.0));
    EXPECT_DOUBLE_EQ(scale.scale(), c.ceiling * RenderScale::kStep) << "pixel ratio " << c.pixelRatio;
    // Many more windows than the way down needs, so the scale has come to rest at its floor.
    Windows(scale, 20, 30.0);
    EXPECT_DOUBLE_EQ(scale.scale(), c.floor) << "pixel ratio " << c.pixelRatio;
    EXPECT_DOUBLE_EQ(scale.ceiling(), c.ceiling) << "the canvas keeps its resolution";
    EXPECT_FALSE(Windows(scale, 3, 30.0)) << "pixel ratio " << c.pixelRatio;
  }
}

TEST(RenderScale, FramesOnBudgetOrStallsChangeNothingUntilARiseIsDue) {
  RenderScale scale(2.0);
  EXPECT_FALSE(Windows(scale, 3, kBudget));
  EXPECT_FALSE(Windows(scale, 3, 250.0)) << "a tab switch or a scene load is no slow frame";
  EXPECT_DOUBLE_EQ(scale.scale(), 2.0);
  // The window's mean decides: one hitch is no reason, a fifth of the frames twice as long is.
  for (int i = 0; i < RenderScale::kWindow; ++i) scale.Sample(i == 0 ? 60.0 : kBudget, kBudget);
  EXPECT_DOUBLE_EQ(scale.scale(), 2.0);
  // One frame in five at twice the budget lifts the mean to about 1.2 * 16.7 = 20 ms.
  for (int i = 0; i < RenderScale::kWindow; ++i) scale.Sample(i % 5 == 0 ? 2 * kBudget : kBudget, kBudget);
  EXPECT_DOUBLE_EQ(scale.scale(), 2.0 * RenderScale::kStep);
}

TEST(RenderScale, AfterARunOnBudgetItTriesAStepUpAndWaitsTwiceAsLongWhenThatFails) {
  RenderScale scale(2.0);
  Windows(scale, 1, 30.0);
  const double lowered = scale.scale();
  EXPECT_FALSE(Windows(scale, RenderScale::kSteadyWindowsToRise - 1, kBudget));
  EXPECT_TRUE(Windows(scale, 1, kBudget));
  EXPECT_DOUBLE_EQ(scale.scale(), 2.0);
  Windows(scale, 1, 30.0);  // the rise was too much
  EXPECT_DOUBLE_EQ(scale.scale(), lowered);
  // After the failed rise the first run of steady windows no longer suffices; the scale rises only
  // during the second.
  EXPECT_FALSE(Windows(scale, RenderScale::kSteadyWindowsToRise, kBudget));
  EXPECT_TRUE(Windows(scale, RenderScale::kSteadyWindowsToRise, kBudget));
  EXPECT_DOUBLE_EQ(scale.scale(), 2.0);
}

TEST(RenderScale, ANewPixelRatioStartsOver) {
  RenderScale scale(2.0);
  Windows(scale, 3, 30.0);
  scale.SetPixelRatio(3.0);
  EXPECT_DOUBLE_EQ(scale.scale(), 2.0);
  scale.SetPixelRatio(1.0);
  EXPECT_DOUBLE_EQ(scale.scale(), 1.0);
}

}  // namespace
