/*
 * Exercises the tweens that code starts through the static Tween calls and the handles these
 * return. A tween is created and configured by chained setters, then moves only as frames advance,
 * until it completes, is killed or loses its object. The tests cover callbacks, rewinding, time
 * scale, loops and the punch. Most use one transform that starts at y = -5, and frame lengths that
 * divide the durations evenly, so the expected heights are plain fractions.
 */
#include <gtest/gtest.h>

#include "MotionFixture.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"

using namespace motiontest;
using engine::Tween;

namespace {

struct TweenTest : MotionTest, ::testing::Test {
  engine::GameObject& room = engine::GameObject::Create("Room");
  engine::Transform& t = room.transform();
  // Three different values show when a tween of one axis disturbs another.
  TweenTest() { t.SetLocalPosition({2.f, -5.f, 3.f}); }
  float y() const { return t.localPosition().y; }
};

TEST_F(TweenTest, LocalHeightReachesItsValueAndReportsCompletionOnce) {
  int completed = 0;
  auto h = Tween::LocalMoveY(t, 0.f, 0.5f).OnComplete([&] { ++completed; });
  Frames(2, 0.125f);
  // The default ease is OutQuad: half the time covers three quarters of the way.
  EXPECT_NEAR(y(), -5.f + 5.f * 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(t.localPosition().x, 2.f);
  EXPECT_EQ(completed, 0);
  Frames(2, 0.125f);
  EXPECT_FLOAT_EQ(y(), 0.f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.IsActive());  // finished code tweens are removed
  Frames(5, 0.125f);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(y(), 0.f);
}

TEST_F(TweenTest, ACompletionCallbackMayStartTheNextTween) {
  bool off = false;
  Tween::LocalMoveY(t, 0.f, 0.25f).SetEase(engine::Ease::Linear).OnComplete([&] {
    Tween::LocalMoveY(t, -5.f, 0.25f).OnComplete([&] { off = true; });
  });
  // The second tween is created inside the update that ends the first. A height of exactly 0 after
  // it shows that the new tween gets no time in that same frame.
  Frames(2, 0.125f);
  EXPECT_FLOAT_EQ(y(), 0.f);
  Frames(2, 0.125f);
  EXPECT_FLOAT_EQ(y(), -5.f);
  EXPECT_TRUE(off);
}

TEST_F(TweenTest, AKilledTweenStopsWhereItStandsWithoutItsCallback) {
  bool completed = false;
  auto h = Tween::LocalMoveY(t, 0.f, 1.f).SetEase(engine::Ease::Linear).OnComplete([&] { completed = true; });
  Frames(2, 0.25f);
  // Half of the 5 units are covered, so y stays at -5 + 2.5 = -2.5, neither going on to the end
  // nor back to the start.
  h.Kill();
  Frames(4, 0.25f);
  EXPECT_NEAR(y(), -2.5f, 1e-4f);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, ATweenOnADestroyedObjectStopsSilently) {
  bool completed = false;
  float driven = 0.f;
  Tween::LocalMoveY(t, 0.f, 0.5f).OnComplete([&] { completed = true; });
  // This tween drives a plain variable. The last argument ties it to room, so it ends with that
  // object just like the transform tween.
  auto f = Tween::To([] { return 0.f; }, [&](float v) { driven = v; }, 10.f, 0.5f, &room);
  engine::Destroy(room);
  Frames(1, 0.125f);  // the object goes at the end of this frame
  const float before = driven;
  // The object was still there during the frame, so the tween took one step before it ended.
  EXPECT_GT(before, 0.f);
  Frames(6, 0.125f);
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(driven, before);
  EXPECT_FALSE(f.IsActive());
  EXPECT_EQ(Tween::ActiveCount(), 0);
  f.Rewind();  // a handle to a gone tween does nothing
}

TEST_F(TweenTest, RewindingATransformGoesBackToTheStartDelayIncluded) {
  auto h = Tween::LocalMoveY(t, 0.f, 1.f).SetEase(engine::Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
  Frames(4, 0.25f);  // 0.5 s of delay, then 0.5 s of motion
  EXPECT_NEAR(y(), -2.5f, 1e-4f);
  EXPECT_EQ(Tween::Rewind(t), 1);
  EXPECT_FLOAT_EQ(y(), -5.f);
  // A rewind also pauses, so the tween needs Play before it moves again.
  EXPECT_FALSE(h.IsPlaying());
  h.Play();
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(y(), -5.f) << "the delay runs again after a rewind";
  Frames(2, 0.25f);
  EXPECT_NEAR(y(), -2.5f, 1e-4f);
}

TEST_F(TweenTest, KillingATransformStopsItsCodeTweens) {
  Tween::LocalMoveY(t, 0.f, 1.f);
  Tween::ScaleTo(t, engine::Vec3(2.f), 1.f);
  auto& other = engine::GameObject::Create("Other");
  auto keeps = Tween::LocalMoveY(other.transform(), 1.f, 1.f);
  // Both the move and the scale count. No frame has run yet, so the start pose must remain.
  EXPECT_EQ(Tween::Kill(t), 2);
  Frames(3);
  EXPECT_FLOAT_EQ(y(), -5.f);
  EXPECT_FLOAT_EQ(t.localScale().x, 1.f);
  EXPECT_TRUE(keeps.IsPlaying());
}

TEST_F(TweenTest, GameTimeScaleSlowsTweensUnlessTheyIgnoreIt) {
  float scaled = 0.f, unscaled = 0.f;
  // Makes a setter that writes to the given variable. It keeps a reference, so the variable has to
  // outlive the tween's updates.
  auto set = [](float& slot) { return [&slot](float v) { slot = v; }; };
  Tween::To([] { return 0.f; }, set(scaled), 1.f, 1.f).SetEase(engine::Ease::Linear);
  Tween::To([] { return 0.f; }, set(unscaled), 1.f, 1.f).SetEase(engine::Ease::Linear).SetIgnoreTimeScale();
  engine::Time::SetTimeScale(0.5f);
  // 0.5 s of frame time is 0.25 s of game time at half speed. Only the tween that ignores the
  // scale sees the full 0.5 s.
  Frames(2, 0.25f);
  engine::Time::SetTimeScale(1.f);
  EXPECT_NEAR(scaled, 0.25f, 1e-5f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndInfiniteLoopsNeverComplete) {
  bool completed = false;
  // The duration is that of one loop: 0.5 s up to 5 and 0.5 s back, so completion comes after 1 s
  // and at the start height.
  Tween::LocalMoveY(t, 5.f, 0.5f).SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo).OnComplete([&] {
    completed = true;
  });
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(y(), 5.f);
  Frames(1, 0.25f);
  EXPECT_NEAR(y(), 0.f, 1e-4f);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(y(), -5.f);
  EXPECT_TRUE(completed);

  auto& spinner = engine::GameObject::Create("Spinner");
  auto forever = Tween::ScaleTo(spinner.transform(), engine::Vec3(2.f), 0.5f).SetLoops(-1);
  Frames(20, 0.25f);
  // With endless loops there is no end to complete to, so the call changes nothing even after 5 s.
  forever.Complete();
  EXPECT_TRUE(forever.IsPlaying());
}

TEST_F(TweenTest, PunchScaleSwingsAndSettlesOnTheStartScale) {
  // A start scale other than 1 tells settling on the start from settling on a fixed 1.
  t.SetLocalScale(engine::Vec3(2.f));
  auto h = Tween::PunchScale(t, engine::Vec3(0.5f), 0.5f, 4);
  float widest = 0.f;
  for (int i = 0; i < 10; ++i) {
    Frames(1, 0.04f);
    widest = std::max(widest, std::abs(t.localScale().x - 2.f));
  }
  EXPECT_GT(widest, 0.1f);
  EXPECT_LE(widest, 0.5f);
  // Brings the total to 0.6 s, past the 0.5 s of the punch.
  Frames(5, 0.04f);
  EXPECT_FLOAT_EQ(t.localScale().x, 2.f);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, AZeroLengthTweenFinishesOnItsFirstStep) {
  bool completed = false;
  Tween::LocalMoveY(t, 1.f, 0.f).OnComplete([&] { completed = true; });
  // Even with zero duration, creating the tween does not call back. The next frame does both the
  // move and the callback.
  EXPECT_FALSE(completed);
  Frames(1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(y(), 1.f);
}

}  // namespace
