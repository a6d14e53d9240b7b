// Collider shapes in world space: centre, size, direction and the object's world scale.
#include "PhysicsFixture.h"

namespace physicstest {

using engine::Vec3;

using ColliderShape = PhysicsTest;

namespace {
// Compares each axis on its own, so a failure names the component that is off.
void ExpectVec(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}
}  // namespace

TEST_F(ColliderShape, BoundsFollowScaleCentreAndRotation) {
  auto& parent = Object("Parent", {10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  auto& child = engine::GameObject::Create("Box", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});  // world x = 12
  auto& box = child.AddComponent<engine::BoxCollider>();
  box.size = {1, 2, 3};
  box.center = {0, 1, 0};  // scaled: 2 up
  // Sizes are doubled by the parent's scale. The bounds are read without a simulation step in
  // between.
  engine::Bounds b = box.bounds();
  ExpectVec(b.center, {12, 2, 0});
  ExpectVec(b.size(), {2, 4, 6});
  child.transform().SetLocalEulerAngles({0, 90, 0});  // x and z swap
  b = box.bounds();
  ExpectVec(b.size(), {6, 4, 2});
}

TEST_F(ColliderShape, CapsuleRunsAlongItsDirection) {
  struct Case {
    int direction;
    Vec3 size;
  };
  // Directions 0, 1 and 2 are the x, y and z axes. The height includes the round ends: the long
  // side is 3, not 3 plus twice the radius.
  const Case cases[] = {{0, {3, 1, 1}}, {1, {1, 3, 1}}, {2, {1, 1, 3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    auto& capsule = Object("Capsule", {0, 0, 0}).AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.5f;
    capsule.height = 3.f;
    capsule.direction = c.direction;
    ExpectVec(capsule.bounds().size(), c.size);
  }
}

TEST_F(ColliderShape, SphereTakesTheLargestScaleAndShortCapsuleIsABall) {
  auto& go = Object("Ball", {0, 0, 0});
  go.transform().SetLocalScale({1, 3, 2});
  auto& sphere = go.AddComponent<engine::SphereCollider>();
  sphere.radius = 0.5f;
  // The largest scale, 3, counts on every axis: 0.5 * 3 = 1.5.
  ExpectVec(sphere.bounds().extents, {1.5f, 1.5f, 1.5f});
  auto& capsule = Object("Stub", {0, 0, 0}).AddComponent<engine::CapsuleCollider>();
  capsule.radius = 1.f;
  capsule.height = 1.f;
  // A height of 1 is less than the diameter of 2, so the radius decides and the shape is a ball.
  ExpectVec(capsule.bounds().extents, {1, 1, 1});
}

TEST_F(ColliderShape, ScaleChangedAtRunTimeReachesTheSimulation) {
  auto& floor = Wall("Floor", {0, -0.5f, 0}, {1, 1, 1});
  auto& ball = Ball("Ball", {3, 2, 0}, 0.5f, true);
  // A step at the old scale comes first. The floor then reaches only to x = 0.5, and the ball at x
  // = 3 has nothing below it.
  Step();
  floor.transform().SetLocalScale({10, 1, 10});  // now reaches under the ball
  Step(60);
  // The floor's top face is at y = 0, so the ball rests at its radius. Without the new scale it
  // would have fallen past.
  EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
}

}  // namespace physicstest
