/*
 * Drives TweenAnimation components through their DO operations and reads the result from
 * transforms and tints. Most tests build a linear move of four units in one second, so that a
 * quarter of a second is worth one unit and every pose can be worked out by hand. Each test
 * configures the component, starts it by an operation or by autoPlay, and advances frames. Others
 * address tweens by object, by id, by transform or by method name, and check how far each call
 * reaches.
 */
#include <gtest/gtest.h>

#include "MotionFixture.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"

using namespace motiontest;
using engine::TweenAnimation;
using engine::TweenKind;

namespace {

struct TweenAnimationTest : MotionTest, ::testing::Test {
  // A linear local move from (0, 0, 0) to (0, 4, 0) over 1 s, not playing by itself.
  TweenAnimation& Mover(engine::GameObject& go, const std::string& id = "", float delay = 0.f) {
    auto& a = go.AddComponent<TweenAnimation>();
    a.animationType = TweenKind::LocalMove;
    a.endValueV3 = {0.f, 4.f, 0.f};
    a.duration = 1.f;
    a.delay = delay;
    a.easeType = engine::Ease::Linear;
    // Tests start the tween themselves, so the frame at which time begins to count is known.
    a.autoPlay = false;
    a.id = id;
    return a;
  }
  static float Y(const engine::GameObject& go) { return go.transform().localPosition().y; }
  engine::GameObject& panel = engine::GameObject::Create("Panel");
};

TEST_F(TweenAnimationTest, AutoPlayRunsFromThePoseOnTheFirstFrame) {
  panel.transform().SetLocalPosition({0.f, 1.f, 0.f});
  auto& a = Mover(panel);
  a.autoPlay = true;
  Frames(1, 0.5f);  // the first frame builds the tween at y = 1 and plays half of it
  EXPECT_NEAR(Y(panel), 2.5f, 1e-4f);
  // This runs to 1.5 s, half a second past the end, and the value must stay at 4 rather than
  // overshoot.
  Frames(2, 0.5f);
  EXPECT_FLOAT_EQ(Y(panel), 4.f);
  EXPECT_TRUE(a.IsComplete());
  EXPECT_FALSE(a.IsPlaying());
  a.DOPlay();  // a finished tween does not play again by itself
  Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(Y(panel), 4.f);
}

TEST_F(TweenAnimationTest, PlaysBackwardsFromWhereItStands) {
  auto& a = Mover(panel);
  a.DOPlay();
  // 0.75 s at 4 units per second gives y = 3. Half a second backwards then takes off 2 and leaves
  // 1.
  Frames(3, 0.25f);
  EXPECT_NEAR(Y(panel), 3.f, 1e-4f);
  a.DOPlayBackwards();
  Frames(2, 0.25f);
  EXPECT_NEAR(Y(panel), 1.f, 1e-4f);
  // Only 0.25 s is needed to get back to the start. The remaining time must not carry y below 0.
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(Y(panel), 0.f);
  EXPECT_FALSE(a.IsPlaying());
  a.DOPlay();  // plays toward the end again
  Frames(1, 0.25f);
  EXPECT_NEAR(Y(panel), 1.f, 1e-4f);
}

TEST_F(TweenAnimationTest, RewindGoesBackAtOnceAndTheDelayRunsAgain) {
  auto& a = Mover(panel, "", 0.5f);
  a.DOPlay();
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(Y(panel), 0.f) << "still in the delay";
  // The delay of 0.5 s is used up, so these two frames are all motion: half of 4 is 2.
  Frames(2, 0.25f);
  EXPECT_NEAR(Y(panel), 2.f, 1e-4f);
  a.DORewind();
  // No frame has run since DORewind, so the pose is put back inside the call.
  EXPECT_FLOAT_EQ(Y(panel), 0.f);
  EXPECT_FALSE(a.IsPlaying());
  a.DOPlay();
  // After a rewind the first 0.5 s is delay again. Motion starts with the frame after these two.
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(Y(panel), 0.f);
  Frames(1, 0.25f);
  EXPECT_NEAR(Y(panel), 1.f, 1e-4f);
}

TEST_F(TweenAnimationTest, SmoothRewindRunsBackAndLeavesTheDelaySpent) {
  auto& a = Mover(panel, "", 0.5f);
  a.DOPlay();
  // One second is 0.5 s of delay and 0.5 s of motion.
  Frames(4, 0.25f);
  ASSERT_NEAR(Y(panel), 2.f, 1e-4f);
  a.DOSmoothRewind();
  Frames(1, 0.25f);
  EXPECT_NEAR(Y(panel), 1.f, 1e-4f) << "runs back over time, not at once";
  Frames(3, 0.25f);
  EXPECT_FLOAT_EQ(Y(panel), 0.f);
  a.DOPlay();
  // The first frame already moves by one unit. Had the delay come back as after DORewind, y would
  // still be 0.
  Frames(1, 0.25f);
  EXPECT_NEAR(Y(panel), 1.f, 1e-4f) << "no second delay";
}

TEST_F(TweenAnimationTest, RestartRebuildsFromTheCurrentPose) {
  auto& a = Mover(panel);
  a.isRelative = true;  // end = start + (0, 4, 0)
  a.DOPlay();
  Frames(4, 0.25f);
  ASSERT_FLOAT_EQ(Y(panel), 4.f);
  // The end is worked out again from y = 4 and becomes 8. Replaying the old tween would run from 0
  // to 4 instead.
  a.DORestart();
  Frames(2, 0.25f);
  EXPECT_NEAR(Y(panel), 6.f, 1e-4f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(Y(panel), 8.f);
  a.DORewind();
  EXPECT_FLOAT_EQ(Y(panel), 4.f) << "the rebuilt tween starts where the restart found it";
}

TEST_F(TweenAnimationTest, OperationsReachTheObjectsTweensAndIdsNarrowThem) {
  auto& shown = Mover(panel, "0");
  auto& breaking = panel.AddComponent<TweenAnimation>();
  breaking.animationType = TweenKind::Scale;
  breaking.endValueV3 = engine::Vec3(2.f);
  breaking.easeType = engine::Ease::Linear;
  breaking.autoPlay = false;
  breaking.id = "1";
  auto& other = engine::GameObject::Create("Other");
  auto& elsewhere = Mover(other, "1");

  shown.DOPlayById("1");  // this object's "1" only
  // The duration is left at its default of 1 s, so half a second takes the scale from 1 to 1.5.
  Frames(1, 0.5f);
  EXPECT_NEAR(panel.transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(Y(panel), 0.f);
  // The tween on Other has the same id but belongs to another object, so DOPlayById on panel
  // leaves it alone.
  EXPECT_FALSE(elsewhere.IsPlaying());

  // ApplyToObject ignores ids: called on one component, it also counts the "0" mover beside it,
  // even though that never played.
  EXPECT_EQ(breaking.ApplyToObject(engine::TweenOp::Rewind), 2);  // every tween of the object
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.f);

  // Counts the tween on panel and the one on Other.
  EXPECT_EQ(TweenAnimation::PlayById("1"), 2);  // every "1" of the runtime
  Frames(1, 0.5f);
  EXPECT_NEAR(Y(other), 2.f, 1e-4f);
  EXPECT_NEAR(panel.transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_FALSE(shown.IsPlaying());
  EXPECT_EQ(TweenAnimation::RewindById("nothing"), 0);
}

TEST_F(TweenAnimationTest, DesignerEventsCallTheOperationsByName) {
  auto& a = Mover(panel, "open");
  auto& reg = engine::TypeRegistry::Get();
  // The registry finds the method by its bound name and passes the id as an argument. The ASSERT
  // covers a name that is not bound.
  ASSERT_TRUE(reg.Call(a, "DOPlayAllById", std::string("open")));
  Frames(1, 0.5f);
  EXPECT_NEAR(Y(panel), 2.f, 1e-4f);
  ASSERT_TRUE(reg.Call(a, "DOComplete"));
  // Completing jumps to the end value within the call, with no frame in between.
  EXPECT_FLOAT_EQ(Y(panel), 4.f);
  ASSERT_TRUE(reg.Call(a, "DORewind"));
  EXPECT_FLOAT_EQ(Y(panel), 0.f);
}

TEST_F(TweenAnimationTest, RewindingTheTransformReachesTweensSetUpOnIt) {
  auto& a = Mover(panel);
  a.DOPlay();
  Frames(2, 0.25f);
  // Looked up by the transform it moves, the component's tween is found and counted like one
  // started from code.
  EXPECT_EQ(engine::Tween::Rewind(panel.transform()), 1);
  EXPECT_FLOAT_EQ(Y(panel), 0.f);
  EXPECT_EQ(engine::Tween::Kill(panel.transform()), 0) << "its component owns it";
}

TEST_F(TweenAnimationTest, FadeAndColourDriveTheTargetsTint) {
  auto& image = engine::GameObject::Create("Image");
  auto& tint = image.AddComponent<FakeTint>();
  tint.tint = {1.f, 0.f, 0.f, 1.f};
  auto& fade = panel.AddComponent<TweenAnimation>();
  fade.animationType = TweenKind::Fade;
  // The component sits on panel but acts on the tint of another object.
  fade.target = &image;
  fade.endValueFloat = 0.f;
  fade.easeType = engine::Ease::Linear;
  fade.autoPlay = false;
  fade.DOPlay();
  Frames(1, 0.25f);
  EXPECT_NEAR(tint.tint.a, 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(tint.tint.r, 1.f) << "a fade leaves the colour";

  Frames(3, 0.25f);  // the fade ends
  EXPECT_FLOAT_EQ(tint.tint.a, 0.f);

  // No target is set here, so the tween acts on the object it sits on.
  auto& colour = image.AddComponent<TweenAnimation>();
  colour.animationType = TweenKind::Colour;
  colour.endValueColor = {0.f, 0.f, 1.f, 1.f};
  colour.easeType = engine::Ease::Linear;
  colour.duration = 0.5f;
  colour.autoPlay = false;
  colour.DOPlay();  // builds from the faded red
  // Halfway through 0.5 s, from (1, 0, 0, 0) to (0, 0, 1, 1), red, blue and alpha all stand at
  // 0.5.
  Frames(1, 0.25f);
  EXPECT_NEAR(tint.tint.r, 0.5f, 1e-5f);
  EXPECT_NEAR(tint.tint.b, 0.5f, 1e-5f);
  EXPECT_NEAR(tint.tint.a, 0.5f, 1e-5f);
}

TEST_F(TweenAnimationTest, RotationsTurnToTheAngleOrByIt) {
  auto& turn = panel.AddComponent<TweenAnimation>();
  turn.animationType = TweenKind::LocalRotate;
  turn.endValueV3 = {0.f, 90.f, 0.f};
  turn.easeType = engine::Ease::Linear;
  turn.autoPlay = false;
  turn.DOPlay();
  Frames(2, 0.25f);
  EXPECT_NEAR(panel.transform().localEulerAngles().y, 45.f, 1e-2f);

  auto& wheel = engine::GameObject::Create("Wheel");
  auto& spin = wheel.AddComponent<TweenAnimation>();
  spin.animationType = TweenKind::LocalRotate;
  spin.endValueV3 = {0.f, 0.f, 270.f};
  spin.isRelative = true;  // a relative turn goes the long way round
  spin.easeType = engine::Ease::Linear;
  spin.autoPlay = false;
  spin.DOPlay();
  // Half of 270 is 135. The short way to the same angle would be -90, which stands at -45 or 315
  // by now.
  Frames(2, 0.25f);
  EXPECT_NEAR(wheel.transform().localEulerAngles().z, 135.f, 1e-2f);
}

TEST_F(TweenAnimationTest, ATweenWhoseTargetIsDestroyedStopsSilently) {
  auto& marker = engine::GameObject::Create("Marker");
  auto& a = Mover(panel);
  a.target = &marker;
  a.DOPlay();
  Frames(1, 0.25f);
  EXPECT_NEAR(Y(marker), 1.f, 1e-4f);
  engine::Destroy(marker);
  Frames(3, 0.25f);
  EXPECT_FALSE(a.IsPlaying());
  // With the target gone, these calls must do nothing. In particular they must not fall back to
  // moving panel, whose height is checked below.
  a.DORestart();
  a.DORewind();
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(Y(panel), 0.f);
}

TEST_F(TweenAnimationTest, YoyoForeverKeepsPlayingAndIgnoresComplete) {
  auto& a = Mover(panel);
  a.loops = -1;
  a.loopType = engine::LoopType::Yoyo;
  a.DOPlay();
  Frames(6, 0.25f);  // 1.5 s: half-way back in the second loop
  EXPECT_NEAR(Y(panel), 2.f, 1e-4f);
  // An endless tween has no final value to jump to, so it goes on from where it is.
  a.DOComplete();
  EXPECT_TRUE(a.IsPlaying());
  // Two full seconds end the second loop, the way back, at the start height.
  Frames(2, 0.25f);
  EXPECT_NEAR(Y(panel), 0.f, 1e-4f);
}

TEST_F(TweenAnimationTest, AutoKillDropsTheTweenOnceItCompletes) {
  auto& a = Mover(panel);
  a.autoKill = true;
  a.DOPlay();
  Frames(5, 0.25f);
  // The tween was dropped when it completed, so there is nothing left to rewind and y stays at 4.
  a.DORewind();
  EXPECT_FLOAT_EQ(Y(panel), 4.f);
}

}  // namespace
