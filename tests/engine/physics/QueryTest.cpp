// Overlap and ray queries.
#include <algorithm>

#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"

namespace physicstest {

using engine::Physics;
using engine::Vec3;

using Queries = PhysicsTest;

namespace {
std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
  std::vector<std::string> out;
  for (auto* c : colliders) out.push_back(c->gameObject().name());
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

TEST_F(Queries, OverlapSphereUsesExactShapesAndTheMask) {
  Wall("Box", {3, 0, 0}, {2, 2, 2}).gameObject().SetLayer(9);  // face at x = 2
  Trigger("Ball", {0, 0, 3.4f}, 0.5f);                         // surface at z = 2.9
  auto& corner = Wall("Corner", {2.5f, 0, 2.5f}, {2, 2, 2});   // nearest corner at 1.5, 1.5
  (void)corner;
  // 2.05 around the origin reaches the box's face (2 away) but not the corner box (2.12 away).
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.05f)), std::vector<std::string>{"Box"});
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.2f)), (std::vector<std::string>{"Box", "Corner"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 3.f)), (std::vector<std::string>{"Ball", "Box", "Corner"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 3.f, 1 << 9)), std::vector<std::string>{"Box"});
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 3.f, Physics::kAllLayers, engine::QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Box", "Corner"}));
}

TEST_F(Queries, OverlapSeesNewCollidersAndNotDisabledOnes) {
  auto& box = Wall("Box", {0, 0, 0}, {1, 1, 1});
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);  // before any step
  box.SetEnabled(false);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());
}

namespace {
struct Crowds {
  int otherLayer;  // static boxes in reach on a layer the query leaves out
  int ownLayer;    // static boxes out of reach on the queried layer
};
}  // namespace

// A query for a layer with few bodies walks that layer's list; with many it walks the
// broadphase. Either way it finds exactly what is on its layers and in reach, and follows bodies
// that change layer or switch off and on again.
TEST_F(Queries, OverlapSphereFindsItsLayersAmongCrowdsOfOthers) {
  constexpr int kQueried = 9, kOther = 11;
  for (const Crowds crowds : {Crowds{0, 0}, Crowds{300, 0}, Crowds{300, 200}, Crowds{0, 200}}) {
    SCOPED_TRACE("crowds " + std::to_string(crowds.otherLayer) + "/" + std::to_string(crowds.ownLayer));
    engine::Runtime fresh;  // each case in a world of its own
    const auto step = [&] { fresh.TickFrames(1, engine::Time::kFixedDeltaTime); };
    for (int i = 0; i < crowds.otherLayer; ++i)
      Wall("Other", {0.5f * static_cast<float>(i % 5) - 1.f, 0, 0.5f * static_cast<float>(i % 3)}, {0.2f, 0.2f, 0.2f})
          .gameObject()
          .SetLayer(kOther);
    for (int i = 0; i < crowds.ownLayer; ++i)
      Wall("Away", {50.f + static_cast<float>(i), 0, 0}, {0.5f, 0.5f, 0.5f}).gameObject().SetLayer(kQueried);
    auto& near = Wall("Near", {1.5f, 0, 0}, {1, 1, 1});
    near.gameObject().SetLayer(kQueried);
    Wall("Far", {10, 0, 0}, {1, 1, 1}).gameObject().SetLayer(kQueried);
    Trigger("Ghost", {0, 0, 1}, 0.3f).gameObject().SetLayer(kQueried);
    auto& mover = Wall("Mover", {0, 0, -1}, {0.5f, 0.5f, 0.5f});
    mover.gameObject().SetLayer(kOther);
    step();
    const auto query = [&](engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::Collide) {
      return Names(Physics::OverlapSphere({0, 0, 0}, 2.f, 1 << kQueried, triggers));
    };
    EXPECT_EQ(query(), (std::vector<std::string>{"Ghost", "Near"}));
    EXPECT_EQ(query(engine::QueryTriggerInteraction::Ignore), std::vector<std::string>{"Near"});
    mover.gameObject().SetLayer(kQueried);
    step();
    EXPECT_EQ(query(), (std::vector<std::string>{"Ghost", "Mover", "Near"}));
    mover.gameObject().SetLayer(kOther);
    near.SetEnabled(false);
    step();
    EXPECT_EQ(query(), std::vector<std::string>{"Ghost"});
    near.SetEnabled(true);
    EXPECT_EQ(query(), (std::vector<std::string>{"Ghost", "Near"}));
  }
}

TEST_F(Queries, RaycastReportsTheFirstHit) {
  auto& near = Wall("Near", {0, 0, 5}, {2, 2, 1});  // face at z = 4.5
  Wall("Far", {0, 0, 10}, {2, 2, 1});
  auto& ghost = Trigger("Ghost", {0, 0, 2}, 0.5f);
  (void)ghost;
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, 100.f, Physics::kDefaultRaycastLayers, &hit,
                               engine::QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider.get(), &near);
  EXPECT_EQ(hit.gameObject(), &near.gameObject());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);

  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.f, Physics::kDefaultRaycastLayers, &hit));
  EXPECT_EQ(hit.gameObject()->name(), "Ghost");  // triggers count unless told otherwise
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);

  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.f, Physics::kDefaultRaycastLayers, nullptr,
                                engine::QueryTriggerInteraction::Ignore));
  near.gameObject().SetLayer(2);  // "Ignore Raycast"
  Step();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.f, Physics::kDefaultRaycastLayers, &hit,
                               engine::QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject()->name(), "Far");
}

TEST_F(Queries, RaycastFindsTheRightColliderOfACompoundBody) {
  auto& go = Object("Body", {0, 0, 0});
  auto& low = go.AddComponent<engine::BoxCollider>();
  low.center = {0, 0, 3};
  auto& high = go.AddComponent<engine::BoxCollider>();
  high.center = {0, 5, 3};
  auto& rb = go.AddComponent<engine::Rigidbody>();
  rb.useGravity = false;
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, 10.f, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.collider.get(), &high);
  EXPECT_EQ(hit.rigidbody.get(), &rb);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.f, Physics::kAllLayers, &hit));
  EXPECT_EQ(hit.collider.get(), &low);
}

}  // namespace physicstest
