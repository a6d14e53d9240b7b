// Bodies: mass, impulses, gravity, kinematic moves and frozen rotation.
#include <cmath>

#include "PhysicsFixture.h"

namespace physicstest {

using engine::ForceMode;
using engine::Vec3;

using RigidbodyMotion = PhysicsTest;

// An impulse is divided by the mass, so 10 on 100 kg gives 0.1, while a velocity change gives 10
// whatever the mass.
TEST_F(RigidbodyMotion, ImpulseDependsOnMassVelocityChangeDoesNot) {
  struct Case {
    float mass;
    ForceMode mode;
    float expectedSpeed;  // after a push of 10 along x
  };
  const Case cases[] = {
      {1.f, ForceMode::Impulse, 10.f},
      {100.f, ForceMode::Impulse, 0.1f},
      {100.f, ForceMode::VelocityChange, 10.f},
  };
  // Bodies from earlier cases stay in the world, so sharing a line could make them collide.
  float lane = 0.f;  // each case on its own line, apart from the others
  for (const auto& c : cases) {
    SCOPED_TRACE("mass " + std::to_string(c.mass) + " mode " + std::to_string(static_cast<int>(c.mode)));
    lane += 10.f;
    auto& body = Ball("Body", {0, lane, 0});
    body.mass = c.mass;
    Step();  // in the world
    body.AddForce({10, 0, 0}, c.mode);
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f);  // at once
    Step(10);
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-3f);  // and it keeps it
    // Ten steps of 0.02 s: speed 10 covers 2 units and speed 0.1 covers 0.02.
    EXPECT_NEAR(body.position().x, c.expectedSpeed * 10 * 0.02f, 1e-3f);
  }
}

TEST_F(RigidbodyMotion, MassSetJustBeforeThePushCounts) {
  // A dying character gets mass 1 and then a push, in the same callback.
  auto& body = Ball("Body", {0, 0, 0});
  body.mass = 100.f;
  Step();
  // No step runs between this and the push. If the old mass were still in use, the speed would be
  // 5 / 100 = 0.05 instead of 5.
  body.mass = 1.f;
  body.AddForce({0, 0, 5}, ForceMode::Impulse);
  EXPECT_NEAR(body.velocity().z, 5.f, 1e-4f);
}

TEST_F(RigidbodyMotion, ForceActsOverOneStep) {
  auto& body = Ball("Body", {0, 0, 0});
  body.mass = 2.f;
  Step();
  body.AddForce({100, 0, 0});  // 100 N on 2 kg for 0.02 s
  Step();
  // 100 / 2 * 0.02 = 1. Unlike an impulse, a force is checked only after the step that applies it.
  EXPECT_NEAR(body.velocity().x, 1.f, 1e-3f);
  Step();
  // If the force were not cleared after its step, this would read 2.
  EXPECT_NEAR(body.velocity().x, 1.f, 1e-3f);  // spent
}

TEST_F(RigidbodyMotion, GravityPullsOnlyWhenSwitchedOn) {
  auto& falling = Ball("Falling", {0, 0, 0}, 0.5f, true);
  auto& floating = Ball("Floating", {5, 0, 0}, 0.5f, false);
  Step(50);  // one second
  EXPECT_NEAR(falling.velocity().y, -9.81f, 0.05f);
  // The exact fall is 4.905, but adding speed step by step overshoots by about 0.1 over 50 steps,
  // hence the wide tolerance.
  EXPECT_NEAR(falling.transform().position().y, -0.5f * 9.81f, 0.15f);
  EXPECT_FLOAT_EQ(floating.transform().position().y, 0.f);
  // Changed on a body that has hung still for a second; it must take effect without the body being
  // made again.
  floating.useGravity = true;  // a dead body starts to fall
  Step(50);
  EXPECT_LT(floating.transform().position().y, -4.f);
}

TEST_F(RigidbodyMotion, VelocityGivenBeforeTheBodyExistsIsKept) {
  auto& body = Ball("Body", {0, 0, 0});
  body.SetVelocity({0, 0, 3});  // not yet in the world
  Step(50);
  EXPECT_NEAR(body.transform().position().z, 3.f, 0.02f);
}

TEST_F(RigidbodyMotion, PlacingADynamicBodyKeepsItsVelocity) {
  for (bool throughTransform : {true, false}) {
    SCOPED_TRACE(throughTransform ? "transform moved" : "body placed");
    // The first ball is still in the world and travelling along X, so the second run starts 50
    // higher to stay clear of it.
    auto& body = Ball("Body", {0, throughTransform ? 0.f : 50.f, 0});
    body.SetVelocity({1, 0, 0});
    Step();
    const Vec3 target{10, body.position().y, 0};
    if (throughTransform) {
      body.transform().SetPosition(target);
    } else {
      body.SetPosition(target);  // the thrown-at-the-camera placement
      // Placing the body itself shows at once, before any step.
      EXPECT_NEAR(body.position().x, 10.f, 1e-5f);
    }
    Step();
    // 10 plus one step at speed 1, which is 0.02: the placement neither swallows the step nor
    // resets the velocity.
    EXPECT_NEAR(body.position().x, 10.02f, 1e-3f);
    EXPECT_NEAR(body.transform().position().x, 10.02f, 1e-3f);
    EXPECT_NEAR(body.velocity().x, 1.f, 1e-4f);
  }
}

TEST_F(RigidbodyMotion, BodyUnderAMovingParentFollowsTheParent) {
  // A room rising carries its objects; the body is synced from the world pose.
  auto& room = engine::GameObject::Create("Room");
  auto& crate = engine::GameObject::Create("Crate", &room.transform());
  crate.AddComponent<engine::BoxCollider>();
  auto& rb = crate.AddComponent<engine::Rigidbody>();
  rb.isKinematic = true;
  Step();
  // The crate's local pose does not change, so syncing only on local changes would miss this move.
  room.transform().SetPosition({0, -5, 0});
  Step();
  EXPECT_NEAR(rb.position().y, -5.f, 1e-4f);
}

TEST_F(RigidbodyMotion, KinematicMovePositionPushesADynamicBody) {
  auto& pusher = Ball("Pusher", {0, 0, 0});
  pusher.isKinematic = true;
  auto& ball = Ball("Ball", {1.5f, 0, 0});
  Step();
  for (int i = 1; i <= 25; ++i) {
    // Targets are absolute, 0.1 further each step, so the pusher travels at 5 units a second and
    // ends at 2.5.
    pusher.MovePosition({0.1f * i, 0, 0});
    Step();
  }
  EXPECT_NEAR(pusher.transform().position().x, 2.5f, 1e-4f);
  // Two radii of 0.5 keep the centres at least 1 apart, so the ball must be past 3.5; 0.1 is left
  // for solver overlap.
  EXPECT_GT(ball.transform().position().x, 3.4f);  // never inside the pusher
}

TEST_F(RigidbodyMotion, FrozenRotationStaysUpright) {
  auto& floor = Wall("Floor", {0, -0.5f, 0}, {20, 1, 20});
  (void)floor;
  auto make = [&](const char* name, float x, bool freeze) -> engine::Rigidbody& {
    auto& go = Object(name, {x, 1.f, 0});
    auto& capsule = go.AddComponent<engine::CapsuleCollider>();
    // With a height of 2 centred at y = 1, the capsule starts standing exactly on the floor's top
    // at 0.
    capsule.radius = 0.3f;
    capsule.height = 2.f;
    auto& rb = go.AddComponent<engine::Rigidbody>();
    rb.SetFreezeRotation(freeze);
    return rb;
  };
  auto& frozen = make("Frozen", 0, true);
  auto& free = make("Free", 5, false);
  Step();
  frozen.SetAngularVelocity({0, 0, 3});
  // The free capsule is the control: the same spin must topple it, or the frozen one staying
  // upright would prove nothing.
  free.SetAngularVelocity({0, 0, 3});
  Step(60);
  EXPECT_LT(engine::AngleBetween(frozen.rotation(), engine::Quat(1, 0, 0, 0)), 0.5f);
  // Angles are in degrees, so this asks for a clear lean and not just a wobble.
  EXPECT_GT(engine::AngleBetween(free.rotation(), engine::Quat(1, 0, 0, 0)), 20.f);
}

TEST_F(RigidbodyMotion, DisabledBodyLeavesTheWorld) {
  auto& body = Ball("Body", {0, 0, 0}, 0.5f, true);
  Step();
  const int before = engine::PhysicsWorld::Current().objectCount();
  body.gameObject().SetActive(false);
  // Checked without a step in between, so switching the object off has to remove the body
  // immediately.
  EXPECT_EQ(engine::PhysicsWorld::Current().objectCount(), before - 1);
  // Taken after one step of falling; ten more under gravity would lower it by about 0.2.
  const float y = body.transform().position().y;
  Step(10);
  EXPECT_FLOAT_EQ(body.transform().position().y, y);  // no longer falls
}

}  // namespace physicstest
