// The training dummy of Level 1 stands in the fighter's way: walking into it stops the fighter at
// its body instead of carrying it through.
#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "Script/Character/CharacterController.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

namespace {

using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::EnemyController;

EnemyController* FindDummy() {
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (EnemyController* enemy : root->GetComponentsInChildren<EnemyController>(false))
      if (enemy->gameObject().name() == "Dummy 1") return enemy;
  return nullptr;
}

TEST(TrainingDummy, TheFighterWalkingIntoItStopsAtItsBody) {
  levelplay::LevelPlay play("Level 1");
  engine::Runtime& rt = play.runtime();
  rt.Tick(levelplay::kFrame);
  CharacterController* player = CharacterController::instance.get();
  EnemyController* dummy = FindDummy();
  ASSERT_TRUE(player && dummy && Vesk::GameManager::instance.get());
  Vesk::GameManager::instance->isGamePlay = true;
  // Straight at the dummy from two metres in front of it, along the camera's forward (+z).
  const engine::Vec3 start = dummy->transform().position() - engine::Vec3{0.f, 0.f, 2.f};
  player->GetComponent<engine::Rigidbody>()->SetPosition(start);
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::W});
  const engine::Vec3 dummyAt = dummy->transform().position();
  float furthest = start.z;
  for (int frame = 0; frame < 180; ++frame) {
    rt.Tick(levelplay::kFrame);
    furthest = std::max(furthest, player->transform().position().z);
  }
  engine::Input::Push({engine::InputEvent::Kind::KeyUp, 0, {}, engine::Key::W});
  EXPECT_LT(furthest, dummyAt.z - 0.6f) << "the fighter walked into the dummy's body";
  EXPECT_GT(furthest, start.z + 0.8f) << "the fighter did not walk at all";
  EXPECT_LT(glm::distance(dummy->transform().position(), dummyAt), 0.3f) << "the fighter shoved the dummy away";
}

}  // namespace
