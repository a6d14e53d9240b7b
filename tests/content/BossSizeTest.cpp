// Bosses read as bosses by size alone: every boss stands at least twice as tall as the middle one
// of the common enemies of the level it ends (the drawn model; the colliders stay as they are).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AllTypes.h"
#include "Script/Enemy/EnemyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/Room/RunBot.h"

namespace {

// From the enemy's feet to the top of its drawn model, in world units.
float DrawnHeight(const Vesk::Gameplay::EnemyController& enemy) {
  const float feet = enemy.transform().position().y;
  float top = feet;
  for (const engine::Model* model : enemy.gameObject().GetComponentsInChildren<engine::Model>(true))
    for (const engine::MeshRenderer* r : model->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
      for (float y : {-0.5f, 0.5f}) {
        // Capsules and cylinders span -1..1 along their axis, the other meshes -0.5..0.5.
        const float k = r->mesh == "capsule" || r->mesh == "cylinder" ? 2.f : 1.f;
        top = std::max(top, (r->meshMatrix() * engine::Vec4{0.f, y * k, 0.f, 1.f}).y);
      }
  return top - feet;
}

class BossSize : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    rumble::RegisterAllTypes(engine::TypeRegistry::Get());
    engine::SettingsStore::OpenMemory();
  }
  void TearDown() override { engine::SettingsStore::Close(); }
  engine::Runtime runtime;
};

TEST_P(BossSize, BossesStandTwiceAsTallAsTheCommonEnemies) {
  ASSERT_EQ(runtime.sceneManager().LoadNow(GetParam()), "");
  std::vector<float> common;
  std::vector<std::pair<std::string, float>> bosses;
  for (auto* enemy : runbot::All<Vesk::Gameplay::EnemyController>(true)) {
    const float h = DrawnHeight(*enemy);
    if (enemy->isBoss)
      bosses.emplace_back(enemy->gameObject().name(), h);
    else
      common.push_back(h);
  }
  ASSERT_FALSE(bosses.empty()) << GetParam() << " ends with a boss";
  ASSERT_GE(common.size(), 3u);
  std::nth_element(common.begin(), common.begin() + common.size() / 2, common.end());
  const float middle = common[common.size() / 2];
  ASSERT_GT(middle, 1.f);
  for (const auto& [name, h] : bosses) EXPECT_GE(h, 2.f * middle) << name << " stands " << h << " against " << middle;
}

// The brute, the ogre and the warlock, each at the end of a level with common enemies before it.
INSTANTIATE_TEST_SUITE_P(Levels, BossSize, ::testing::Values("Level 12", "Level 16", "Level 20"),
                         [](const auto& info) { return std::string(info.param).substr(6); });

}  // namespace
