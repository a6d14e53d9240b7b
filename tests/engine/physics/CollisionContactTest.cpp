// Solid contacts: OnCollisionEnter once per contact, with its points, normals and speeds.
#include "PhysicsFixture.h"

namespace physicstest {

using engine::Vec3;

using CollisionContact = PhysicsTest;

TEST_F(CollisionContact, FallingBallHitsFloorOnceWithPointsOnTheSurface) {
  auto& floor = Wall("Floor", {0, -0.5f, 0}, {10, 1, 10});  // top face at y = 0
  auto& ball = Ball("Ball", {2, 1.5f, 0}, 0.5f, true);
  auto& ballLog = Log(ball);
  auto& floorLog = Log(floor);
  Step(100);  // lands and comes to rest

  ASSERT_EQ(ballLog.events, std::vector<std::string>{"hit:Floor"});
  ASSERT_EQ(floorLog.events, std::vector<std::string>{"hit:Ball"});
  const engine::Collision& onBall = ballLog.hits[0];
  ASSERT_GE(onBall.contactCount(), 1);
  EXPECT_EQ(onBall.collider.get(), &floor);
  EXPECT_EQ(onBall.rigidbody.get(), nullptr);  // the floor is static
  const auto& first = onBall.GetContact(0);
  EXPECT_NEAR(first.point.x, 2.f, 0.05f);
  EXPECT_NEAR(first.point.y, 0.f, 0.05f);
  // The normal points from the floor toward the ball, and the other way round for the floor.
  EXPECT_NEAR(first.normal.y, 1.f, 1e-3f);
  EXPECT_NEAR(floorLog.hits[0].GetContact(0).normal.y, -1.f, 1e-3f);
  EXPECT_EQ(floorLog.hits[0].rigidbody.get(), &ball);
  // The deepest contact comes first.
  for (int i = 1; i < onBall.contactCount(); ++i) EXPECT_LE(first.separation, onBall.GetContact(i).separation);
  // It was falling at about sqrt(2 g h) = 4.4 units per second, relative to the resting floor.
  EXPECT_NEAR(onBall.relativeVelocity.y, -4.4f, 0.3f);
  EXPECT_NEAR(floorLog.hits[0].relativeVelocity.y, 4.4f, 0.3f);
  // And it rests on the floor rather than in it.
  EXPECT_NEAR(ball.position().y, 0.5f, 0.03f);
}

TEST_F(CollisionContact, BallsPushEachOther) {
  auto& a = Ball("A", {0, 0, 0});
  auto& b = Ball("B", {3, 0, 0});
  auto& log = Log(b);
  a.SetVelocity({6, 0, 0});
  Step(50);
  EXPECT_EQ(log.events, std::vector<std::string>{"hit:A"});
  EXPECT_GT(b.velocity().x, 1.f);  // B was standing still
  EXPECT_LT(a.velocity().x, b.velocity().x);
  EXPECT_EQ(log.hits[0].rigidbody.get(), &a);
}

TEST_F(CollisionContact, KinematicBodyAgainstAStaticWallReportsNothing) {
  auto& wall = Wall("Wall", {0, 0, 0}, {2, 2, 2});
  auto& mover = Ball("Mover", {0.5f, 0, 0});
  mover.isKinematic = true;
  auto& log = Log(wall);
  Step(5);
  EXPECT_TRUE(log.events.empty());
}

TEST_F(CollisionContact, WallStopsAThrownBody) {
  Wall("Wall", {5, 0, 0}, {1, 4, 4});  // face at x = 4.5
  auto& ball = Ball("Ball", {0, 0, 0});
  ball.SetVelocity({10, 0, 0});
  Step(100);
  EXPECT_LT(ball.position().x, 4.01f);
}

}  // namespace physicstest
