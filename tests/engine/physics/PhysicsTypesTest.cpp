// Scene files set the designer fields of bodies and colliders by name.
#include "PhysicsFixture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"

namespace physicstest {

using PhysicsTypes = PhysicsTest;

TEST_F(PhysicsTypes, SceneFieldsReachTheComponents) {
  engine::RegisterPhysicsTypes(engine::TypeRegistry::Get());
  auto& scene = rt.CreateScene("Fields", -1);
  engine::SceneLoader::LoadSceneText(rt, R"({"objects": [{"name": "Enemy", "components": [
      {"type": "Rigidbody", "fields": {"mass": 100, "isKinematic": true, "useGravity": false, "freezeRotationY": true}},
      {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "direction": 2, "center": [0, 1, 0], "isTrigger": true}},
      {"type": "BoxCollider", "fields": {"size": [1, 2, 3]}},
      {"type": "SphereCollider", "fields": {"radius": 4}}]}]})",
                                     "fields.json", scene);
  auto roots = scene.GetRootGameObjects();
  // Must stop here on a mismatch, because the next line reads the first root.
  ASSERT_EQ(roots.size(), 1u);
  const auto& go = *roots[0];
  auto* rb = go.GetComponent<engine::Rigidbody>();
  ASSERT_NE(rb, nullptr);
  // 100 is exact in a float, while 0.3 and 1.8 are not, which is why those are compared with a
  // tolerance.
  EXPECT_EQ(rb->mass, 100.f);
  EXPECT_TRUE(rb->isKinematic);
  EXPECT_FALSE(rb->useGravity);
  EXPECT_TRUE(rb->freezeRotationY);
  // Not named in the scene text, so it keeps its default; setting the Y flag must not spill over
  // to X.
  EXPECT_FALSE(rb->freezeRotationX);
  auto* capsule = go.GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  // The sphere on the same object also has a radius, 4, so this shows that each value reached its
  // own component.
  EXPECT_FLOAT_EQ(capsule->radius, 0.3f);
  EXPECT_FLOAT_EQ(capsule->height, 1.8f);
  // Direction 2 lays the capsule along Z.
  EXPECT_EQ(capsule->direction, 2);
  EXPECT_EQ(capsule->center, engine::Vec3(0, 1, 0));
  EXPECT_TRUE(capsule->isTrigger);
  EXPECT_EQ(go.GetComponent<engine::BoxCollider>()->size, engine::Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(go.GetComponent<engine::SphereCollider>()->radius, 4.f);
  // The base is known by name but cannot be made on its own.
  const auto* base = engine::TypeRegistry::Get().Find("Collider");
  ASSERT_NE(base, nullptr);
  // The entry exists so that derived types can be asked about it by name, as the next check does,
  // but it offers nothing to create an object with.
  EXPECT_FALSE(base->create);
  EXPECT_TRUE(engine::TypeRegistry::Get().Find("BoxCollider")->IsA("Collider"));
}

}  // namespace physicstest
