// The Gauntlet content played through: each enemy kind, met alone, attacks the player, and each
// can be killed through its damage intake; the boss arenas wake when the player walks in.
#include <string>
#include <vector>

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Enemy/EnemyAttackCheckerModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Room/RoomController.h"
#include "Script/UI/BossHealthBarController.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::AttackCheckerModule;
using Vesk::Gameplay::CharacterController;
using Vesk::Gameplay::EnemyAttackCheckerModule;
using Vesk::Gameplay::EnemyController;

class GauntletTest : public GameTest {
 protected:
  // Leaves the scene loaded and play already started by a tap, with the player pointer set. The
  // press and the release get a frame each, so the game sees two separate events.
  void SetUp() override {
    engine::Screen::Set(540, 960);
    rt_.sceneManager().SetBuildList({"Gauntlet"});
    ASSERT_EQ(rt_.sceneManager().LoadNow("Gauntlet"), "");
    Tick();
    engine::InputEvent down{engine::InputEvent::Kind::PointerDown};
    down.finger = engine::Input::kMouseFinger;
    down.position = {270, 480};
    engine::Input::Push(down);
    Tick();
    // Copying the press keeps the finger and position, so the release belongs to the same touch.
    engine::InputEvent up = down;
    up.kind = engine::InputEvent::Kind::PointerUp;
    engine::Input::Push(up);
    Tick();
    ASSERT_TRUE(Vesk::GameManager::instance->isGamePlay);
    player = CharacterController::instance.get();
    ASSERT_TRUE(player);
  }
  // Splits at the first slash: "Hud/Canvas/TopBar/BossBar" looks up the object "Hud", then
  // "Canvas/TopBar/BossBar" below it. A path without a slash is the object's name alone. The
  // result is null when either step finds nothing.
  engine::GameObject* Find(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* root = engine::FindObjectByName(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    engine::Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  }
  // Clears the velocity too, or the speed from before the jump would carry the player off the
  // chosen spot.
  void Teleport(const engine::Vec3& at) {
    player->transform().SetPosition(at);
    if (auto* body = player->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3(0.f));
  }

  CharacterController* player = nullptr;
};

// Runs in two stages on one loaded scene: first both boss gates are crossed while the enemies are
// still active, then the enemies are taken one at a time, each made to hurt the player and then
// killed.
TEST_F(GauntletTest, EachEnemyKindMetAloneAttacksThePlayerAndCanBeKilled) {
  const std::vector<std::string> kinds = {"Rooms/Brawler",     "Rooms/Dasher",   "Rooms/Jumper",
                                          "Rooms/Gunner",      "Rooms/Mortar",   "Rooms/Guard",
                                          "Rooms/SpikedGuard", "OgreArena/Ogre", "WarlockArena/Warlock"};
  std::vector<engine::GameObject*> all;
  for (const auto& k : kinds) {
    all.push_back(Find(k));
    ASSERT_TRUE(all.back()) << k;
  }
  // With the traps off, health lost in the fights below comes from the enemy being tested.
  for (const char* trap : {"Rooms/Spikes 1", "Rooms/Spikes 2", "Rooms/Sweeper"}) Find(trap)->SetActive(false);
  // The boss arenas wake when the player walks through their gates, and each shows its boss's bar.
  struct Arena {
    const char* gate;
    const char* bar;
    const char* boss;
  };
  for (Arena a : {Arena{"OgreGate", "Hud/Canvas/TopBar/BossBar", "OgreArena/Ogre"},
                  Arena{"WarlockGate", "WarlockBarCanvas/BossBar", "WarlockArena/Warlock"}}) {
    engine::GameObject* bar = Find(a.bar);
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->activeSelf()) << a.bar << " waits for its gate";
    // Lands 0.2 past the gate's centre along z; the ten frames after it give the gate time to
    // react.
    Teleport(Find(a.gate)->transform().position() + engine::Vec3(0, 0, 0.2f));
    Tick(10);
    // Stricter than the check before the gate: the bar's own flag and those of its parents must
    // all be on.
    EXPECT_TRUE(bar->activeInHierarchy()) << a.bar;
    auto* boss = Find(a.boss)->GetComponent<EnemyController>();
    EXPECT_TRUE(boss->IsBoss());
    // Compares addresses, so the bar must follow this very boss and not another one with equal
    // health.
    EXPECT_EQ(bar->GetComponent<Vesk::Gameplay::BossHealthBarController>()->status.get(), boss->status.get());
  }
  // Has to come before the fight loop, which switches enemies off.
  for (engine::GameObject* enemy : all) EXPECT_TRUE(enemy->GetComponent<EnemyController>()->isInit) << enemy->name();

  auto& killer = engine::GameObject::Create("Killer");
  auto& killerDriver = killer.AddComponent<AttackCheckerModule>();
  killerDriver.isCharacter = false;
  auto& killerStatus = killer.AddComponent<Vesk::Gameplay::CharacterStatusModule>();
  // Far above the enemies' health, so that one blow is enough even for a boss.
  killerStatus.fltPower = 100000.f;
  killerDriver.status = &killerStatus;
  auto& blow = engine::GameObject::Create("Blow", &killer.transform());
  blow.SetTag("Damage");

  for (std::size_t i = 0; i < all.size(); ++i) {
    engine::GameObject* enemy = all[i];
    // Leaves one enemy active, so a wound can be put down to it. Enemies already killed are
    // switched off here as well.
    for (engine::GameObject* other : all) other->SetActive(other == enemy);
    player->canAttack = false;  // the player only takes the blows here
    player->status->SetCurrentHealth(player->status->fltHealth);
    // Read after the refill, so wounds from the previous enemy do not count against this one.
    const float full = player->status->fltCurrentHealth;
    Teleport(enemy->transform().position() + engine::Vec3(1.f, 0, -3.f));
    auto* driver = enemy->GetComponentInChildren<EnemyAttackCheckerModule>(true);
    ASSERT_TRUE(driver) << enemy->name();
    bool attacked = false, hurt = false;
    // Gives the enemy up to fifteen seconds of game time and stops at the first frame that shows a
    // wound.
    for (float t = 0.f; t < 15.f && !hurt; t += kFrame) {
      Tick();
      // Latched, because the driver may have stopped attacking by the frame in which the damage
      // lands.
      attacked = attacked || driver->isAttacking;
      hurt = player->status->fltCurrentHealth < full;
      // Runs after hurt is taken, so the refill cannot hide the wound. With 100 health, a blow
      // that leaves 25 sets hurt and then restores 100, which keeps the player alive for the next
      // enemy.
      if (player->status->fltCurrentHealth < full * 0.3f) player->status->SetCurrentHealth(full);
    }
    EXPECT_TRUE(attacked) << enemy->name() << " never started a skill";
    EXPECT_TRUE(hurt) << enemy->name() << " never hurt the player";
    ASSERT_FALSE(player->status->isDead) << enemy->name();

    auto* hit = enemy->GetComponent<Vesk::Gameplay::GetHitCheckerModule>();
    ASSERT_TRUE(hit);
    TickSeconds(0.5f);
    // Hands the blow straight to the damage intake, so the kill does not depend on a collision
    // being detected.
    hit->TriggerDamage(blow);
    EXPECT_TRUE(hit->status->isDead) << enemy->name();
    // The status must be dead at once, while the controller and the attack driver get three frames
    // to follow.
    Tick(3);
    EXPECT_TRUE(enemy->GetComponent<EnemyController>()->isDead) << enemy->name() << " reported its death";
    EXPECT_FALSE(driver->isAttacking) << enemy->name();
  }
}

}  // namespace
