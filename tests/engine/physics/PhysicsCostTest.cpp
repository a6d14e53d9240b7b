// The simulation does only the work it must: static walls that overlap one another make no pair
// for the contact test, and a body of one collider carries that shape itself, not a compound of one.
#include "PhysicsFixture.h"

namespace physicstest {

using engine::Vec3;

struct Cost : PhysicsTest {
  engine::PhysicsWorld::Cost Now() { return engine::PhysicsWorld::Current().cost(); }
};

TEST_F(Cost, OverlappingStaticCollidersNeverPair) {
  // A room's corners: each wall runs into the next and into the floor.
  Wall("Floor", {0, -0.5f, 0}, {12, 1, 12});
  for (int i = 0; i < 4; ++i) {
    const float side = i % 2 ? 5.8f : -5.8f;
    if (i < 2)
      Wall("WallX" + std::to_string(i), {side, 1, 0}, {0.6f, 2, 12});
    else
      Wall("WallZ" + std::to_string(i), {0, 1, side}, {12, 2, 0.6f});
  }
  Step(5);
  EXPECT_EQ(Now().pairs, 0);

  // The count is real: a ball resting on the floor pairs with it, and with nothing else.
  Ball("Ball", {0, 0.4f, 0}, 0.5f);
  Step(2);
  EXPECT_EQ(Now().pairs, 1);
}

TEST_F(Cost, OnlyABodyOfSeveralCollidersCarriesACompound) {
  engine::Rigidbody& single = Ball("Single", {-3, 1, 0});
  engine::GameObject& pair = Object("Pair", {3, 1, 0});
  pair.AddComponent<engine::SphereCollider>().radius = 0.4f;
  auto& head = pair.AddComponent<engine::BoxCollider>();
  head.center = {0, 0.8f, 0};
  head.size = {0.3f, 0.3f, 0.3f};
  pair.AddComponent<engine::Rigidbody>().useGravity = false;
  Wall("Wall", {0, -3, 0}, {2, 1, 2});
  Step();
  EXPECT_EQ(Now().compoundBodies, 1) << "only the two-collider body";

  // The shape carried directly still stands where its collider says, centre offset included.
  single.gameObject().GetComponent<engine::SphereCollider>()->center = {0, -2.5f, 0};
  Step();
  EXPECT_EQ(Now().compoundBodies, 1);
  EXPECT_FALSE(engine::Physics::OverlapSphere({-3, -1.5f, 0}, 0.1f).empty())
      << "the ball's sphere moved down with its centre";
}

}  // namespace physicstest
