/*
 * Checks playback of keyframed UI motions: starting, stopping, wrapping, running backwards and
 * writing each animated channel. The fixture builds a three-keyframe timeline lasting one second
 * and counts completions through a listener. Tests start a play, advance it in 0.1 s frames and
 * read the position, which reveals the point reached on the timeline. Two tests bypass the frames
 * by advancing or posing the motion directly.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIMotion.h"

using namespace uitest;
using engine::UIMotion;
using engine::UIMotionWrapMode;

namespace {

// A motion from x = 0 to x = 100 to x = 300 (0.5 s per leg, linear) on a UI element, ticked at
// 0.1 s frames.
struct MotionTest : ::testing::Test {
  UiTest t;
  // Starts at -1, a place no keyframe uses, so a motion that hasn't written the position yet is
  // easy to tell from one at its start.
  engine::RectTransform& rect = UiTest::MakeRect("Panel", t.MakeCanvas(), {0, 0}, {-1, -1}, {10, 10});
  UIMotion& motion = rect.gameObject().AddComponent<UIMotion>();
  int completions = 0;
  MotionTest() {
    for (float x : {0.f, 100.f, 300.f}) {
      engine::UIMotionKeyframe k;
      k.anchoredPosition = {x, 0.f};
      // A keyframe's duration is the time taken to reach it, so the first one adds nothing and the
      // total is 1 s.
      k.duration = 0.5f;
      k.ease = engine::UIMotionEase::Linear;
      motion.keyframes.push_back(k);
    }
    motion.onComplete.AddListener([this] { ++completions; });
  }
  float X() const { return rect.anchoredPosition.x; }
  void Run(int frames) { t.rt.TickFrames(frames, 0.1f); }
};

// After 0.3 s the first leg is 60% done, x = 60. After 0.7 s the second leg has run 0.2 of 0.5 s,
// x = 100 + 0.4 x 200 = 180. The last run passes the end by 0.1 s and must stop exactly on 300,
// with one completion that later frames don't repeat.
TEST_F(MotionTest, OncePlaysToTheEndAndStops) {
  Run(1);
  EXPECT_EQ(X(), -1.f) << "nothing moves before a play";
  motion.PlayAll();
  EXPECT_EQ(X(), 0.f) << "PlayAll starts at the first keyframe at once";
  Run(3);
  EXPECT_NEAR(X(), 60.f, 1e-3f);
  Run(4);
  EXPECT_NEAR(X(), 180.f, 1e-3f);
  EXPECT_TRUE(motion.isPlaying());
  EXPECT_FALSE(motion.playedInFull());
  Run(4);
  EXPECT_EQ(X(), 300.f);
  EXPECT_FALSE(motion.isPlaying());
  EXPECT_TRUE(motion.playedInFull());
  EXPECT_EQ(completions, 1);
  Run(5);
  EXPECT_EQ(completions, 1);
}

// The time past the end carries over: 1.2 s becomes 0.2 s, x = 40. The played-in-full flag is set
// by the first pass even though the loop goes on.
TEST_F(MotionTest, LoopJumpsBackAndKeepsGoing) {
  motion.wrapMode = UIMotionWrapMode::Loop;
  motion.PlayAll();
  Run(12);  // 1.2 s: once round and 0.2 s into the next
  EXPECT_NEAR(X(), 40.f, 1e-3f);
  EXPECT_TRUE(motion.isPlaying());
  EXPECT_TRUE(motion.playedInFull());
  EXPECT_EQ(completions, 1);
}

// Each turn counts as a completion, so one trip out and back gives two. At 1.3 s the motion has
// returned to the 0.7 s point, x = 180.
TEST_F(MotionTest, PingPongTurnsRoundAtEitherEnd) {
  motion.wrapMode = UIMotionWrapMode::PingPong;
  motion.PlayAll();
  Run(13);  // 1.0 s out, 0.3 s back
  EXPECT_NEAR(X(), 180.f, 1e-3f);
  EXPECT_TRUE(motion.isPlayingBackwards());
  Run(8);  // back at the start at 2.0 s, then 0.1 s out again
  EXPECT_NEAR(X(), 20.f, 1e-3f);
  EXPECT_FALSE(motion.isPlayingBackwards());
  EXPECT_EQ(completions, 2);
  motion.PlayAll();
  motion.Advance(2.3f);  // one long step turns twice and lands 0.3 s out
  EXPECT_NEAR(X(), 60.f, 1e-3f);
}

// Going back from 0.7 s reaches the middle keyframe after 0.2 s and then stops at the start. There
// PlayBackwards has nothing left to run and jumps to the end, while PlayAllBackwards starts at the
// end wherever the motion stands. One frame later the time is 0.9 s, x = 100 + 0.8 x 200 = 260.
TEST_F(MotionTest, BackwardsRunsFromWhereItStands) {
  motion.PlayAll();
  Run(7);  // 0.7 s: x = 180
  motion.PlayBackwards();
  EXPECT_FALSE(motion.playedInFull()) << "a new play clears the flag";
  Run(2);
  EXPECT_NEAR(X(), 100.f, 1e-3f);
  Run(6);
  EXPECT_EQ(X(), 0.f);
  EXPECT_TRUE(motion.playedInFull());
  EXPECT_FALSE(motion.isPlaying());
  motion.PlayBackwards();  // standing at the start: from the end
  EXPECT_EQ(X(), 300.f);
  motion.PlayAllBackwards();
  Run(1);
  EXPECT_NEAR(X(), 260.f, 1e-3f);
}

// Stop keeps the position and the time, so the next play continues from 0.3 s, and one frame
// brings x to 80.
TEST_F(MotionTest, PlayContinuesAndRestartsFromTheEnd) {
  motion.PlayAll();
  Run(3);
  motion.Stop();
  Run(3);
  EXPECT_NEAR(X(), 60.f, 1e-3f);
  motion.Play();
  Run(1);
  EXPECT_NEAR(X(), 80.f, 1e-3f) << "Play goes on from where it stopped";
  Run(20);
  motion.Play();
  EXPECT_EQ(X(), 0.f) << "at the end, Play starts over";
}

// Reset clears the playback state, including the played-in-full flag, but not the user flag.
TEST_F(MotionTest, ResetReturnsToTheFirstKeyframeStopped) {
  motion.userFlag = true;
  motion.PlayAll();
  Run(20);
  motion.Reset();
  EXPECT_EQ(X(), 0.f);
  EXPECT_FALSE(motion.isPlaying());
  EXPECT_FALSE(motion.playedInFull());
  EXPECT_TRUE(motion.userFlag) << "the owner's flag is the owner's";
  Run(3);
  EXPECT_EQ(X(), 0.f);
}

TEST_F(MotionTest, DurationsAreWritableAndTimeIsGameTime) {
  motion.SetAllDurations(0.1f);
  EXPECT_FLOAT_EQ(motion.totalDuration(), 0.2f) << "the first keyframe's duration is not part of the timeline";
  engine::Time::SetTimeScale(0.5f);
  motion.PlayAll();
  Run(2);  // 0.1 s of game time
  // The time scale is global, so it goes back to 1 before the check. Two frames at half speed are
  // 0.1 s, exactly the shortened first leg.
  engine::Time::SetTimeScale(1.f);
  EXPECT_NEAR(X(), 100.f, 1e-3f);
}

TEST_F(MotionTest, ScaleRotationAndAlphaChannels) {
  motion.animatePosition = false;
  motion.animateScale = motion.animateRotation = motion.animateAlpha = true;
  motion.keyframes[0].scale = {1, 1, 1};
  motion.keyframes[1].scale = {2, 2, 1};
  motion.keyframes[1].rotation = 90;
  motion.keyframes[1].alpha = 0.f;
  auto& img = rect.gameObject().AddComponent<engine::Image>();
  // A quarter of the one-second timeline is halfway along the first leg, so each channel shows the
  // midpoint of its two keyframes: scale 1.5, 45 degrees and alpha 0.5. No play is needed to pose
  // it.
  motion.ApplyAt(0.25f);
  EXPECT_EQ(X(), -1.f) << "a channel switched off is left alone";
  EXPECT_NEAR(rect.transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(rect.rotationZ(), 45.f, 1e-3f);
  EXPECT_NEAR(img.color.a, 0.5f, 1e-4f) << "without a group the graphic's tint fades";
  auto& group = rect.gameObject().AddComponent<engine::CanvasGroup>();
  // The alpha target is chosen when the motion is applied, so the group added above takes over,
  // and the image keeps its earlier 0.5.
  motion.ApplyAt(0.5f);
  EXPECT_EQ(group.alpha, 0.f);
  EXPECT_NEAR(img.color.a, 0.5f, 1e-4f) << "with a group only the group fades";
}

// The loop takes its eases from the name table, so a new entry there is covered without a change
// here. The three checks below it compare curve shapes: slow start, fast start, and one that
// passes 1 before settling.
TEST(UIMotionEase, EveryEaseRunsFromZeroToOne) {
  for (const auto& e : engine::UIMotionEaseNames()) {
    const auto ease = static_cast<engine::UIMotionEase>(e.value);
    EXPECT_NEAR(engine::EvaluateUIMotionEase(ease, 0.f), 0.f, 1e-5f) << e.name;
    EXPECT_NEAR(engine::EvaluateUIMotionEase(ease, 1.f), 1.f, 1e-5f) << e.name;
  }
  EXPECT_LT(engine::EvaluateUIMotionEase(engine::UIMotionEase::InQuad, 0.5f), 0.5f);
  EXPECT_GT(engine::EvaluateUIMotionEase(engine::UIMotionEase::OutQuad, 0.5f), 0.5f);
  EXPECT_GT(engine::EvaluateUIMotionEase(engine::UIMotionEase::OutBack, 0.8f), 1.f) << "overshoots";
}

}  // namespace
