// Resting bodies sleep, and whatever would move them wakes them first.
#include <functional>

#include "PhysicsFixture.h"

namespace physicstest {

using engine::Vec3;

struct Sleep : PhysicsTest {
  // A ball resting on a floor, given time to fall asleep.
  engine::Rigidbody& RestingBall(const std::string& name = "Ball", float x = 0.f) {
    if (!floor_) floor_ = &Wall("Floor", {0, -0.5f, 0}, {40, 1, 40});
    return Ball(name, {x, 0.5f, 0}, 0.5f, true);
  }
  static constexpr int kRestSteps = 250;  // five seconds: settling, then the two quiet ones
  engine::BoxCollider* floor_ = nullptr;
};

TEST_F(Sleep, ARestingBodyFallsAsleepAndStaysPut) {
  engine::Rigidbody& ball = RestingBall();
  Step(kRestSteps);
  ASSERT_TRUE(ball.IsSleeping());
  const Vec3 at = ball.position();
  Step(50);
  EXPECT_TRUE(ball.IsSleeping());
  EXPECT_EQ(ball.position(), at);
}

TEST_F(Sleep, WhatMovesASleeperWakesIt) {
  struct Case {
    const char* what;
    std::function<void(engine::Rigidbody&)> act;
  };
  const Case cases[] = {
      {"a force",
       [](engine::Rigidbody& b) {
         b.AddForce({300, 0, 0});
       }},
      {"an impulse",
       [](engine::Rigidbody& b) {
         b.AddForce({3, 0, 0}, engine::ForceMode::Impulse);
       }},
      {"a velocity",
       [](engine::Rigidbody& b) {
         b.SetVelocity({3, 0, 0});
       }},
      {"a move of its transform",
       [](engine::Rigidbody& b) {
         b.transform().SetPosition({1, 0.5f, 0});
       }},
      {"a placement",
       [](engine::Rigidbody& b) {
         b.SetPosition({1, 0.5f, 0});
       }},
  };
  for (const Case& c : cases) {
    engine::Rigidbody& ball = RestingBall(c.what);
    Step(kRestSteps);
    ASSERT_TRUE(ball.IsSleeping()) << c.what;
    c.act(ball);
    Step(5);
    EXPECT_FALSE(ball.IsSleeping()) << c.what;
    EXPECT_GT(ball.position().x, 0.05f) << c.what << " left the ball where it slept";
    engine::Destroy(ball.gameObject());
    Step();
  }
}

TEST_F(Sleep, ABodyRunningIntoASleeperWakesAndPushesIt) {
  engine::Rigidbody& sleeper = RestingBall("Sleeper", 3.f);
  Step(kRestSteps);
  ASSERT_TRUE(sleeper.IsSleeping());
  engine::Rigidbody& runner = Ball("Runner", {0, 0.5f, 0}, 0.5f, true);
  runner.SetVelocity({8, 0, 0});
  Step(40);
  EXPECT_GT(sleeper.position().x, 3.2f) << "the sleeper was not pushed";
}

TEST_F(Sleep, ATriggerStillMeetsASleeper) {
  engine::Rigidbody& ball = RestingBall();
  Step(kRestSteps);
  ASSERT_TRUE(ball.IsSleeping());
  auto& log = Log(ball);
  auto& fist = Trigger("Fist", {3, 0.5f, 0}, 0.3f);
  auto& mover = fist.gameObject().AddComponent<engine::Rigidbody>();
  mover.isKinematic = true;
  for (int i = 0; i < 30; ++i) {
    mover.MovePosition({3.f - 0.1f * static_cast<float>(i), 0.5f, 0});
    Step();
  }
  EXPECT_EQ(log.Count("enter:Fist"), 1);
}

TEST_F(Sleep, ABodyKeptAwakeNeverSleeps) {
  engine::Rigidbody& ball = RestingBall();
  ball.canSleep = false;
  Step(kRestSteps);
  EXPECT_FALSE(ball.IsSleeping());
}

}  // namespace physicstest

namespace physicstest {

// A sleeper whose ball grows until it reaches a trigger beside it: it wakes, and the trigger
// hears it, because the grown ball's box is where the step looks for pairs.
TEST_F(Sleep, ASleeperThatGrowsWakesAndReachesWhatItNowCovers) {
  engine::Rigidbody& ball = RestingBall();
  auto& gate = Trigger("Gate", {1.6f, 0.5f, 0}, 0.3f);
  ContactLog& log = Log(gate);
  Step(kRestSteps);
  ASSERT_TRUE(ball.IsSleeping());
  ASSERT_EQ(log.Count("enter:Ball"), 0);
  ball.gameObject().GetComponent<engine::SphereCollider>()->radius = 1.5f;
  Step(3);
  EXPECT_FALSE(ball.IsSleeping());
  EXPECT_EQ(log.Count("enter:Ball"), 1);
}

}  // namespace physicstest
