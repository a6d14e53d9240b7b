/*
 * Checks the easing curves by sampling EvaluateEase between 0 and 1, and the names by a round trip
 * through EaseName and ParseEase. Both broad tests loop over one table of eases. The monotonic
 * test leaves out the curves that two helper predicates mark as turning back, and a last test pins
 * the values of a few single curves.
 */
#include <gtest/gtest.h>

#include "engine/motion/Ease.h"

using engine::Ease;

namespace {

// Kept by hand: an ease missing from this list is skipped by both loops without any failure.
const Ease kAll[] = {Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,
                     Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,   Ease::InOutCubic,
                     Ease::InQuart,    Ease::OutQuart,  Ease::InOutQuart, Ease::InExpo,     Ease::OutExpo,
                     Ease::InOutExpo,  Ease::InBack,    Ease::OutBack,    Ease::InOutBack,  Ease::InElastic,
                     Ease::OutElastic, Ease::InBounce,  Ease::OutBounce,  Ease::InOutBounce};

// These curves leave the range 0 to 1 on the way, so neither the upper bound nor the steady climb
// applies to them.
bool Overshoots(Ease e) {
  return e == Ease::InBack || e == Ease::OutBack || e == Ease::InOutBack || e == Ease::InElastic ||
         e == Ease::OutElastic;
}
// A bounce stays within the range but falls back between touches, which breaks the steady climb.
bool Bounces(Ease e) { return e == Ease::InBounce || e == Ease::OutBounce || e == Ease::InOutBounce; }

TEST(Ease, EveryEaseRunsFromZeroToOneAndItsNameReadsBack) {
  for (Ease e : kAll) {
    const char* name = engine::EaseName(e);
    EXPECT_FLOAT_EQ(engine::EvaluateEase(e, 0.f), 0.f) << name;
    EXPECT_FLOAT_EQ(engine::EvaluateEase(e, 1.f), 1.f) << name;
    // The end points alone would not reveal a curve that snaps to its end value, so a point 0.001
    // away must already be within 0.05 of it.
    EXPECT_NEAR(engine::EvaluateEase(e, 0.999f), 1.f, 0.05f) << name << " must arrive without a jump";
    EXPECT_NEAR(engine::EvaluateEase(e, 0.001f), 0.f, 0.05f) << name << " must leave without a jump";
    Ease back = Ease::Linear;
    // The return value matters for Linear, which is also the value that back starts with.
    ASSERT_TRUE(engine::ParseEase(name, back)) << name;
    EXPECT_EQ(back, e);
  }
  Ease e;
  // Names are matched without regard to case.
  EXPECT_TRUE(engine::ParseEase("outquad", e));
  EXPECT_EQ(e, Ease::OutQuad);
  EXPECT_FALSE(engine::ParseEase("Wobbly", e));
}

TEST(Ease, PlainEasesNeverTurnBackAndStayInRange) {
  for (Ease e : kAll) {
    if (Overshoots(e) || Bounces(e)) continue;
    float last = 0.f;
    for (int i = 1; i <= 100; ++i) {
      // A hundred even steps, each allowed to fall 1e-6 below the last to absorb float rounding.
      const float v = engine::EvaluateEase(e, i / 100.f);
      EXPECT_GE(v, last - 1e-6f) << engine::EaseName(e) << " at " << i;
      EXPECT_LE(v, 1.f + 1e-6f) << engine::EaseName(e);
      last = v;
    }
  }
}

TEST(Ease, ShapesMatchTheirNames) {
  EXPECT_LT(engine::EvaluateEase(Ease::InQuad, 0.5f), 0.5f);
  // 1 - (1 - 0.5)² = 0.75, the mirror image of InQuad's 0.25 at the same point.
  EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_NEAR(engine::EvaluateEase(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
  float peak = 0.f;
  for (int i = 1; i < 100; ++i) peak = std::max(peak, engine::EvaluateEase(Ease::OutBack, i / 100.f));
  EXPECT_GT(peak, 1.05f);  // overshoots, then settles
  // A bounce touches the end before it is over.
  EXPECT_NEAR(engine::EvaluateEase(Ease::OutBounce, 1.f / 2.75f), 1.f, 1e-5f);
}

}  // namespace
