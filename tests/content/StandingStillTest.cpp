// A fighter left standing beside a gunner, the stick untouched, keeps punching it: the player's
// attacks never wait on the joystick. Played on the level and room where a stall was reported.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelPlay.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace {

using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::EnemyController;

constexpr float kBeside = 1.4f;        // world units between the two: within a punch
constexpr int kStillFrames = 60 * 15;  // how long the stick is left alone
constexpr int kLongestQuiet = 60 * 2;  // frames: several attack delays without a hit is a stall

// The started gunner beside the fighter, or none.
EnemyController* GunnerBeside(const CharacterController& player) {
  const engine::Vec3 me = player.status->transform().position();
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (EnemyController* enemy : root->GetComponentsInChildren<EnemyController>(false)) {
      if (!enemy->isInit || enemy->status->isDead) continue;
      if (enemy->gameObject().name().find("Gunner") == std::string::npos) continue;
      if (glm::distance(enemy->status->transform().position(), me) < kBeside) return enemy;
    }
  return nullptr;
}

TEST(StandingStill, TheFighterKeepsPunchingAGunnerBesideItWithoutTheStick) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    levelplay::LevelPlay play("Level 4", seed);
    // The bot walks the fighter to the fourth room's gunner.
    EnemyController* gunner = nullptr;
    for (int frame = 0; !gunner && !play.over() && frame < 60 * 240; ++frame) {
      play.Frame();
      const CharacterController* player = CharacterController::instance.get();
      const auto* level = Vesk::Gameplay::LevelManager::instance.get();
      if (player && player->status && !player->status->isDead && level && level->intSubStage >= 4)
        gunner = GunnerBeside(*player);
    }
    ASSERT_TRUE(gunner) << "the bot brought the fighter beside the gunner";
    // The thumb lifts; the gunner is made to last the whole stretch.
    engine::Input::Push(
        {engine::InputEvent::Kind::PointerUp, engine::Input::kMouseFinger, engine::Input::mousePosition()});
    gunner->status->fltHealth = 1e6f;
    gunner->status->SetCurrentHealth(1e6f);
    float health = gunner->status->fltCurrentHealth;
    int quiet = 0, longest = 0, hits = 0;
    for (int frame = 0; frame < kStillFrames; ++frame) {
      play.runtime().Tick(levelplay::kFrame);
      ASSERT_FALSE(CharacterController::instance->status->isDead);
      const float now = gunner->status->fltCurrentHealth;
      if (now < health) {
        ++hits;
        quiet = 0;
      } else {
        longest = std::max(longest, ++quiet);
      }
      health = now;
    }
    EXPECT_GT(hits, 10);
    EXPECT_LT(longest, kLongestQuiet) << "the fighter stopped punching for " << longest << " frames";
  }
}

}  // namespace
