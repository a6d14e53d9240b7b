// A body thrown at a kill never comes nearer the camera than the fighter, and a body that lies
// down against a wall is moved out of it.
#include <algorithm>

#include "Script/Character/ThrownBodyKeeper.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/MeshRenderer.h"
#include "game/FighterFixture.h"

namespace {

using namespace gametest;
using engine::Vec3;
using Vesk::Gameplay::ThrownBodyKeeper;

class ThrownBodyTest : public FighterTest {
 protected:
  void SetUp() override { Playing(); }

  // The camera above and behind the hero, following it.
  engine::GameObject& FollowingCamera(Fighter& hero, const Vec3& at) {
    engine::GameObject& camera = MakeCamera(at);
    camera.AddComponent<engine::CameraFollow>().target = hero.root;
    // The offset comes from where the camera already stands, so following starts without a jump.
    // With the camera at (0, 9, -7) and the hero at the origin it is (0, 9, -7).
    camera.GetComponent<engine::CameraFollow>()->offset = at - hero.root->transform().position();
    return camera;
  }
  // The layer name doubles as the object's name. `size` is the full extent centred on `at`, so a
  // box 0.4 deep at z = -1.2 ends at z = -1.
  static engine::GameObject& Box(const char* layer, const Vec3& at, const Vec3& size) {
    auto& go = engine::GameObject::Create(layer);
    go.SetLayer(engine::LayerMask::NameToLayer(layer));
    go.transform().SetPosition(at);
    go.AddComponent<engine::BoxCollider>().size = size;
    return go;
  }
  // The body's shape as it lies after the death animation: a slab from its origin towards -z.
  static void LyingShape(Target& dummy, float length) {
    auto& model = engine::GameObject::Create("Model", &dummy.root->transform());
    // Moving the centre back by half the length puts one end at the body's origin: a length of 1.8
    // covers local z from 0 to -1.8.
    model.transform().SetLocalPosition({0.f, 0.f, -length / 2.f});
    model.AddComponent<engine::MeshRenderer>().size = {0.6f, 0.4f, length};
  }
};

struct ThrowCase {
  const char* what;
  float criticalChance, cameraChance;
};

TEST_F(ThrownBodyTest, AKillThrownAtTheCameraStopsAtTheFightersDistance) {
  // Each case sets one chance to 100 and the other to 0, so the outcome does not hang on luck.
  const ThrowCase cases[] = {{"a kill aimed at the camera", 0.f, 100.f}, {"a critical kill", 100.f, 0.f}};
  for (const ThrowCase& c : cases) {
    Fighter hero = MakeFighter("Hero", Stats{.power = 500.f, .criticalChance = c.criticalChance}, {0, 0, 0});
    engine::GameObject& floor =
        Box("Ground", {0, -1, 0}, {40, 1, 40});  // the body's ball rests with its origin at the fighter's feet
    Target dummy = MakeEnemy("Dummy", Stats{}, {0.5f, 0, 2});
    dummy.hit->fltChanceKnockbackToCamera = c.cameraChance;
    dummy.hit->fltForceDeath = 20.f;
    engine::GameObject& camera = FollowingCamera(hero, {0, 9, -7});
    Tick();
    dummy.hit->TriggerDamage(*hero.fist);
    ASSERT_TRUE(dummy.status->isDead) << c.what;
    const Vec3 eye = camera.transform().position();
    // Here that is the length of (0, 9, -7), about 11.4. The body starts about 12.7 away, so it
    // has to travel toward the camera to meet the upper bound of 11.9 and has to stop before 11.3.
    const float fighterDistance = glm::distance(hero.root->transform().position(), eye);
    // Starts above any real distance so that the first frame's value replaces it.
    float nearest = 1e30f;
    for (int frame = 0; frame < 120; ++frame) {
      Tick();
      nearest = std::min(nearest, glm::distance(dummy.root->transform().position(), eye));
    }
    EXPECT_GT(nearest, fighterDistance - 0.1f) << c.what << ": the body came up to the lens";
    EXPECT_LT(nearest, fighterDistance + 0.5f) << c.what << ": the body was not thrown at the camera at all";
    // Both cases share one scene, so everything built for this one must go before the next hero
    // and dummy are made.
    for (engine::GameObject* go : {hero.root, dummy.root, &camera, &floor}) engine::Destroy(*go);
    Tick();
  }
}

TEST_F(ThrownBodyTest, ABodyPlantedWhileItStoodIsThrownOnceDead) {
  Fighter hero = MakeFighter("Hero", Stats{.power = 500.f}, {0, 0, 0});
  Target dummy = MakeEnemy("Dummy", Stats{}, {0, 0, 2});
  dummy.hit->fltChanceKnockbackToCamera = 0.f;
  dummy.hit->fltForceDeath = 10.f;
  // Freezing X and Z holds the living enemy in place. The death has to lift that hold, or the
  // throw could not carry the body from z = 2 past 2.5 in ten frames.
  dummy.body->freezePositionX = dummy.body->freezePositionZ = true;
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  Tick(10);
  EXPECT_GT(dummy.root->transform().position().z, 2.5f) << "the dead body stayed planted";
}

TEST_F(ThrownBodyTest, ABodyLyingIntoAWallIsMovedOutOfIt) {
  Fighter hero = MakeFighter("Hero", Stats{.power = 500.f}, {0, 0, 3});
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  Box("Wall", {0, 1, -1.2f}, {10, 2, 0.4f});  // its face at z = -1
  Target dummy = MakeEnemy("Dummy", Stats{}, {0, 0.5f, 0});
  dummy.hit->fltChanceKnockbackToCamera = 0.f;
  // Without a death force the throw adds no shift of its own, so the change in z that is measured
  // comes from clearing the wall.
  dummy.hit->fltForceDeath = 0.f;
  // The slab must keep pointing along -z, because the far end is worked out below from the
  // origin's z alone.
  dummy.body->SetFreezeRotation(true);
  LyingShape(dummy, 1.8f);
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  ASSERT_TRUE(dummy.status->isDead);
  // The half second on top leaves time for the correction after the body counts as lying down.
  TickSeconds(ThrownBodyKeeper::kLieDownSeconds + 0.5f);
  // The slab first reaches z = -1.8, which is 0.8 beyond the wall's face. The two bounds accept a
  // shift between about 0.79 and 1.0.
  const float farEnd = dummy.root->transform().position().z - 1.8f;
  EXPECT_GT(farEnd, -1.01f) << "the body still reaches into the wall";
  EXPECT_LT(farEnd, -0.8f) << "the body was moved further than out of the wall";
}

// The wall's face is at z = -3 here and the slab ends at -1.8, so 1.2 units stay free and no
// correction is due.
TEST_F(ThrownBodyTest, ABodyLyingClearOfWallsStaysWhereItFell) {
  Fighter hero = MakeFighter("Hero", Stats{.power = 500.f}, {0, 0, 3});
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  Box("Wall", {0, 1, -3.2f}, {10, 2, 0.4f});
  Target dummy = MakeEnemy("Dummy", Stats{}, {0, 0.5f, 0});
  dummy.hit->fltChanceKnockbackToCamera = 0.f;
  dummy.hit->fltForceDeath = 0.f;
  dummy.body->SetFreezeRotation(true);
  LyingShape(dummy, 1.8f);
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  TickSeconds(ThrownBodyKeeper::kLieDownSeconds + 0.5f);
  EXPECT_NEAR(dummy.root->transform().position().z, 0.f, 0.01f);
}

}  // namespace
