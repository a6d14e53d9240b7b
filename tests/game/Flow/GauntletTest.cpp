// The Gauntlet content played through: each enemy kind, met alone, attacks the player, and each
// can be killed through its damage intake; the boss arenas wake when the player walks in; every
// kind warns long enough before its blow with a marker that moves, and falls to the player's own
// punches; shots need no new copies.
#include <map>
#include <string>
#include <vector>

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Enemy/EnemyAttackCheckerModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Enemy/Skill/CurveBulletModule.h"
#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"
#include "Script/Enemy/Skill/ShootSkillModule.h"
#include "Script/Module/PoolerContainer.h"
#include "Script/Room/RoomController.h"
#include "Script/UI/BossHealthBarController.h"
#include "engine/core/Scene.h"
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
    engine::InputEvent up = down;
    up.kind = engine::InputEvent::Kind::PointerUp;
    engine::Input::Push(up);
    Tick();
    ASSERT_TRUE(Vesk::GameManager::instance->isGamePlay);
    player = CharacterController::instance.get();
    ASSERT_TRUE(player);
  }
  engine::GameObject* Find(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* root = engine::FindObjectByName(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    engine::Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  }
  void Teleport(const engine::Vec3& at) {
    player->transform().SetPosition(at);
    if (auto* body = player->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3(0.f));
  }

  // Walks the player through both boss gates, so that every room of the strip has started.
  void WakeEveryRoom() {
    for (const char* gate : {"OgreGate", "WarlockGate"}) {
      Teleport(Find(gate)->transform().position() + engine::Vec3(0, 0, 0.2f));
      Tick(10);
    }
  }
  // Leaves only `enemy` of the roster and none of the traps switched on, puts the player in front
  // of it with full health and no punches of its own, and ticks until the player is first hurt
  // (or `seconds` pass), calling `frame` after every tick. Returns whether the player was hurt.
  template <class F>
  bool FightAlone(engine::GameObject& enemy, float seconds, F frame) {
    for (const std::string& k : kKinds) Find(k)->SetActive(Find(k) == &enemy);
    for (const char* trap : {"Rooms/Spikes 1", "Rooms/Spikes 2", "Rooms/Sweeper"}) Find(trap)->SetActive(false);
    player->canAttack = false;
    player->status->SetCurrentHealth(player->status->fltHealth);
    const float full = player->status->fltCurrentHealth;
    Teleport(enemy.transform().position() + engine::Vec3(1.f, 0, -3.f));
    for (float t = 0.f; t < seconds; t += kFrame) {
      Tick();
      frame(t + kFrame);
      if (player->status->fltCurrentHealth < full) return true;
    }
    return false;
  }

  static inline const std::vector<std::string> kKinds = {"Rooms/Brawler",     "Rooms/Dasher",   "Rooms/Jumper",
                                                         "Rooms/Gunner",      "Rooms/Mortar",   "Rooms/Guard",
                                                         "Rooms/SpikedGuard", "OgreArena/Ogre", "WarlockArena/Warlock"};
  CharacterController* player = nullptr;
};

// The warning markers of an enemy: those of its warning skills and those its shells carry. Shells
// take their markers out into the world when they fire, so the markers are gathered beforehand.
std::vector<engine::Ref<engine::GameObject>> MarkersOf(engine::GameObject& enemy) {
  std::vector<engine::Ref<engine::GameObject>> markers;
  for (auto* skill : enemy.GetComponentsInChildren<Vesk::Gameplay::OmenIndicationSkillModule>(true))
    if (skill->objIndicator) markers.emplace_back(skill->objIndicator.get());
  for (auto* fan : enemy.GetComponentsInChildren<Vesk::Gameplay::ShootSkillModule>(true))
    for (const auto& lane : fan->arrObjIndicator)
      if (lane) markers.emplace_back(lane.get());
  for (auto* shell : enemy.GetComponentsInChildren<Vesk::Gameplay::CurveBulletModule>(true))
    if (shell->objIndicator) markers.emplace_back(shell->objIndicator.get());
  return markers;
}

// The local scales and turns of a marker and everything under it: what a warning animation moves.
std::vector<float> PoseOf(const engine::Transform& t) {
  std::vector<float> pose;
  const auto add = [&pose](const engine::Transform& node, auto& self) -> void {
    const engine::Vec3 s = node.localScale();
    const engine::Quat q = node.localRotation();
    pose.insert(pose.end(), {s.x, s.y, s.z, q.w, q.x, q.y, q.z});
    for (const engine::Transform* child : node.children()) self(*child, self);
  };
  add(t, add);
  return pose;
}

bool Differs(const std::vector<float>& a, const std::vector<float>& b) {
  if (a.size() != b.size()) return true;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 1e-3f) return true;
  return false;
}

TEST_F(GauntletTest, EachEnemyKindMetAloneAttacksThePlayerAndCanBeKilled) {
  std::vector<engine::GameObject*> all;
  for (const auto& k : kKinds) {
    all.push_back(Find(k));
    ASSERT_TRUE(all.back()) << k;
  }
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
    Teleport(Find(a.gate)->transform().position() + engine::Vec3(0, 0, 0.2f));
    Tick(10);
    EXPECT_TRUE(bar->activeInHierarchy()) << a.bar;
    auto* boss = Find(a.boss)->GetComponent<EnemyController>();
    EXPECT_TRUE(boss->IsBoss());
    EXPECT_EQ(bar->GetComponent<Vesk::Gameplay::BossHealthBarController>()->status.get(), boss->status.get());
  }
  for (engine::GameObject* enemy : all) EXPECT_TRUE(enemy->GetComponent<EnemyController>()->isInit) << enemy->name();

  auto& killer = engine::GameObject::Create("Killer");
  auto& killerDriver = killer.AddComponent<AttackCheckerModule>();
  killerDriver.isCharacter = false;
  auto& killerStatus = killer.AddComponent<Vesk::Gameplay::CharacterStatusModule>();
  killerStatus.fltPower = 100000.f;
  killerDriver.status = &killerStatus;
  auto& blow = engine::GameObject::Create("Blow", &killer.transform());
  blow.SetTag("Damage");

  for (std::size_t i = 0; i < all.size(); ++i) {
    engine::GameObject* enemy = all[i];
    for (engine::GameObject* other : all) other->SetActive(other == enemy);
    player->canAttack = false;  // the player only takes the blows here
    player->status->SetCurrentHealth(player->status->fltHealth);
    const float full = player->status->fltCurrentHealth;
    Teleport(enemy->transform().position() + engine::Vec3(1.f, 0, -3.f));
    auto* driver = enemy->GetComponentInChildren<EnemyAttackCheckerModule>(true);
    ASSERT_TRUE(driver) << enemy->name();
    bool attacked = false, hurt = false;
    for (float t = 0.f; t < 15.f && !hurt; t += kFrame) {
      Tick();
      attacked = attacked || driver->isAttacking;
      hurt = player->status->fltCurrentHealth < full;
      if (player->status->fltCurrentHealth < full * 0.3f) player->status->SetCurrentHealth(full);
    }
    EXPECT_TRUE(attacked) << enemy->name() << " never started a skill";
    EXPECT_TRUE(hurt) << enemy->name() << " never hurt the player";
    ASSERT_FALSE(player->status->isDead) << enemy->name();

    auto* hit = enemy->GetComponent<Vesk::Gameplay::GetHitCheckerModule>();
    ASSERT_TRUE(hit);
    TickSeconds(0.5f);
    hit->TriggerDamage(blow);
    EXPECT_TRUE(hit->status->isDead) << enemy->name();
    Tick(3);
    EXPECT_TRUE(enemy->GetComponent<EnemyController>()->isDead) << enemy->name() << " reported its death";
    EXPECT_FALSE(driver->isAttacking) << enemy->name();
  }
}

// A blow is announced before it lands: a marker of the enemy comes on at least half a second
// before the player is first hurt, and its warning animation moves while it shows, so that the
// warning reads by its motion and not by its colour alone.
TEST_F(GauntletTest, EveryKindWarnsWithAMovingMarkerAtLeastHalfASecondBeforeItsFirstBlowLands) {
  WakeEveryRoom();
  for (const std::string& kind : kKinds) {
    SCOPED_TRACE(kind);
    engine::GameObject& enemy = *Find(kind);
    const auto markers = MarkersOf(enemy);
    ASSERT_FALSE(markers.empty()) << kind << " has no warning marker";
    struct Shown {
      float on = 0.f, off = -1.f;  // off < 0: still showing
      std::vector<float> pose;
      bool moved = false;
    };
    std::map<const engine::GameObject*, Shown> last;  // each marker's latest showing
    float hurtAt = -1.f;
    const bool hurt = FightAlone(enemy, 15.f, [&](float now) {
      for (const auto& m : markers) {
        if (!m) continue;
        auto it = last.find(m.get());
        const bool showing = it != last.end() && it->second.off < 0.f;
        if (m->activeInHierarchy() && !showing) {
          last[m.get()] = Shown{now, -1.f, PoseOf(m->transform()), false};
        } else if (m->activeInHierarchy()) {
          it->second.moved = it->second.moved || Differs(it->second.pose, PoseOf(m->transform()));
        } else if (showing) {
          it->second.off = now;
        }
      }
      hurtAt = now;
    });
    ASSERT_TRUE(hurt) << kind << " never hurt the player";
    // The markers that warned of this blow: those showing now or until a moment ago.
    float warnedSince = hurtAt;
    bool moved = false;
    for (const auto& [marker, shown] : last) {
      if (shown.off >= 0.f && shown.off < hurtAt - 1.f) continue;
      warnedSince = std::min(warnedSince, shown.on);
      moved = moved || shown.moved;
    }
    EXPECT_GE(hurtAt - warnedSince, 0.5f)
        << kind << " hurt the player " << hurtAt - warnedSince << " s after its marker came on";
    EXPECT_TRUE(moved) << kind << "'s marker stood still while it warned";
  }
}

// Bullets, shells and their markers come from the pools filled when the scene was made: once the
// rooms have started, no shot makes a new copy.
TEST_F(GauntletTest, OnceTheRoomsHaveStartedNoShotMakesANewCopy) {
  WakeEveryRoom();
  std::vector<Vesk::Module::PoolerContainer*> pools;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    for (auto* pool : root->GetComponentsInChildren<Vesk::Module::PoolerContainer>(true)) pools.push_back(pool);
  ASSERT_FALSE(pools.empty());
  std::vector<int> made;
  for (auto* pool : pools) made.push_back(pool->copiesMade());
  for (const std::string& kind : kKinds) {
    FightAlone(*Find(kind), 8.f, [](float) {});
    // Keep fighting after the first blow: a fan or a spread is only short of copies on its repeats.
    player->status->SetCurrentHealth(player->status->fltHealth);
    for (float t = 0.f; t < 6.f; t += kFrame) {
      Tick();
      if (player->status->fltCurrentHealth < player->status->fltHealth * 0.3f)
        player->status->SetCurrentHealth(player->status->fltHealth);
    }
    for (std::size_t i = 0; i < pools.size(); ++i)
      EXPECT_EQ(pools[i]->copiesMade(), made[i])
          << "fighting " << kind << ", pool '" << pools[i]->gameObject().name() << "' of '"
          << pools[i]->transform().root().gameObject().name() << "' made new copies";
  }
}

// The player's own punches, not a test blow, bring down every kind: a guard's hide stance and a
// boss's health slow the fight but never make it endless.
TEST_F(GauntletTest, EachKindMetAloneFallsToThePlayersOwnPunches) {
  WakeEveryRoom();
  for (const std::string& kind : kKinds) {
    engine::GameObject& enemy = *Find(kind);
    FightAlone(enemy, 0.f, [](float) {});
    player->canAttack = true;
    auto* status = enemy.GetComponent<Vesk::Gameplay::CharacterStatusModule>();
    ASSERT_TRUE(status) << kind;
    float t = 0.f;
    for (; t < 120.f && !status->isDead; t += kFrame) {
      Tick();
      // The player stays alive and near its enemy, which a dash, a knock-back or its
      // keeping its distance may carry out of punching reach (the test player does not walk).
      if (player->status->fltCurrentHealth < player->status->fltHealth * 0.5f)
        player->status->SetCurrentHealth(player->status->fltHealth);
      const engine::Vec3 gap = enemy.transform().position() - player->transform().position();
      if (gap.x * gap.x + gap.z * gap.z > 4.f) Teleport(enemy.transform().position() + engine::Vec3(0, 0, -1.5f));
    }
    EXPECT_TRUE(status->isDead) << kind << " still stands after two minutes of punches";
  }
}

// Past either edge of the strip's floor lies a kill volume: a fighter that falls off dies in it,
// just below the floor, the player and an enemy alike.
TEST_F(GauntletTest, WhoeverFallsOffTheFloorsEdgeDiesInTheKillVolumeBelow) {
  WakeEveryRoom();
  engine::GameObject& brawler = *Find("Rooms/Brawler");
  FightAlone(brawler, 0.f, [](float) {});
  struct Fall {
    engine::GameObject* who;
    engine::Vec3 from;
  };
  for (const Fall f : {Fall{&brawler, {-8.6f, 0.5f, 20.f}}, Fall{&player->gameObject(), {8.6f, 0.5f, 40.f}}}) {
    SCOPED_TRACE(f.who->name());
    auto* status = f.who->GetComponent<Vesk::Gameplay::CharacterStatusModule>();
    ASSERT_TRUE(status);
    f.who->transform().SetPosition(f.from);
    if (auto* body = f.who->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vec3(0.f));
    for (float t = 0.f; t < 2.f && !status->isDead; t += kFrame) Tick();
    ASSERT_TRUE(status->isDead) << "it never died";
    // The fall-out height far below would kill it too, later; the volume catches it first.
    const float diedAt = f.who->transform().position().y;
    EXPECT_LT(diedAt, -0.5f) << "it died before it fell";
    EXPECT_GT(diedAt, -5.f) << "it fell past the kill volume alive";
  }
  EXPECT_TRUE(brawler.GetComponent<EnemyController>()->isDead) << "the room heard of its death";
}

// Each trap of the strip, met alone, hurts a player who stands in its reach through the player's
// damage intake, and lets it be between its blows.
TEST_F(GauntletTest, EachTrapHurtsAPlayerStandingInItsReachAndRestsBetweenBlows) {
  WakeEveryRoom();
  for (const std::string& k : kKinds) Find(k)->SetActive(false);
  struct Trap {
    const char* path;
    engine::Vec3 stand;  // from the trap's centre
  };
  const Trap traps[] = {{"Rooms/Spikes 1", {0, 0, 0}}, {"Rooms/Spikes 2", {0, 0, 0}}, {"Rooms/Sweeper", {2.5f, 0, 0}}};
  for (const Trap& trap : traps) {
    SCOPED_TRACE(trap.path);
    for (const Trap& other : traps) Find(other.path)->SetActive(&other == &trap);
    player->canAttack = false;
    player->status->SetCurrentHealth(player->status->fltHealth);
    int blows = 0;
    float quiet = 0.f, longestQuiet = 0.f, last = player->status->fltCurrentHealth;
    for (float t = 0.f; t < 12.f; t += kFrame) {
      Teleport(Find(trap.path)->transform().position() + trap.stand);
      Tick();
      const float now = player->status->fltCurrentHealth;
      if (now < last) {
        ++blows;
        longestQuiet = std::max(longestQuiet, quiet);
        quiet = 0.f;
      } else {
        quiet += kFrame;
      }
      if (now < player->status->fltHealth * 0.3f) player->status->SetCurrentHealth(player->status->fltHealth);
      last = player->status->fltCurrentHealth;
    }
    EXPECT_GE(blows, 2) << "a player standing in its reach was hurt " << blows << " times in 12 s";
    EXPECT_GE(longestQuiet, 1.f) << "it never rests between its blows";
  }
}

}  // namespace
