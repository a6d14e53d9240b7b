// The hit-stop holds the game clock for whole frames and then gives back the scale it found.
#include <gtest/gtest.h>

#include "MotionFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/motion/HitStop.h"

namespace {

using engine::HitStop;
using engine::Time;

class HitStopTest : public ::testing::Test, public motiontest::MotionTest {
 protected:
  // The frames, from the next one on, whose game time stood still, up to the first that ran.
  int FrozenFrames() {
    int frozen = 0;
    for (Frames(1); Time::deltaTime() == 0.f && frozen < 100; Frames(1)) ++frozen;
    return frozen;
  }
};

TEST_F(HitStopTest, FreezesForTheFramesAskedAndRestoresTheScaleItFound) {
  struct Case {
    float scale;
    int frames;
    int frozen;
  } cases[] = {
      {1.f, 4, 4},  {0.5f, 2, 2},  // a slowed game comes back slowed
      {1.f, 1, 1},  {1.f, 0, 0},   // nothing to hold
      {1.f, -3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", " << c.frames << " frames");
    Time::SetTimeScale(c.scale);
    Frames(1);
    const float before = Time::time();
    HitStop::Get().Freeze(c.frames);
    EXPECT_EQ(FrozenFrames(), c.frozen);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.scale);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f * c.scale) << "the frame after the stop runs at full step";
    EXPECT_NEAR(Time::time() - before, 0.1f * c.scale, 1e-5f) << "the held frames added no game time";
    EXPECT_FALSE(HitStop::Get().isFrozen());
  }
}

TEST_F(HitStopTest, AFreezeAskedDuringAnotherLengthensItAndNeverShortensIt) {
  HitStop::Get().Freeze(5);
  Frames(2);
  HitStop::Get().Freeze(1);  // three frames are still owed: the short one changes nothing
  EXPECT_EQ(FrozenFrames(), 3);
  HitStop::Get().Freeze(2);
  Frames(1);
  HitStop::Get().Freeze(4);  // one frame owed: the long one starts afresh from here
  EXPECT_EQ(FrozenFrames(), 4);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

// A freeze asked by a component in its Update: that frame has run at its own speed already.
class FreezeOnce : public engine::Component {
 public:
  int frames = 3;
  int askAt = 0;
  void Update() override {
    if (Time::frameCount() == askAt) HitStop::Get().Freeze(frames);
  }
};

TEST_F(HitStopTest, AFreezeAskedInsideAFrameStartsWithTheNextOne) {
  Frames(1);
  auto& asker = engine::GameObject::Create("Asker").AddComponent<FreezeOnce>();
  asker.askAt = Time::frameCount() + 1;
  Frames(1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f) << "the asking frame keeps its time";
  EXPECT_EQ(FrozenFrames(), 3);
}

TEST_F(HitStopTest, LeavingTheSceneMidFreezeHandsTheNextSceneARunningClock) {
  Time::SetTimeScale(0.75f);
  HitStop::Get().Freeze(10);
  Frames(2);
  ASSERT_EQ(Time::timeScale(), 0.f);
  HitStop::Get().OnSceneUnloading(engine::GameObject::Create("Anything").scene());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.75f);
  Frames(1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.075f);
  Time::SetTimeScale(1.f);
}

}  // namespace
