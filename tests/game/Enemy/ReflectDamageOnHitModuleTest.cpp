// Damage reflection: the ratio of the attacker's power straight off the player's health, the
// number at the player's anchor, the lock-out, only "Damage" contacts, and only in the hide state
// when asked.
#include "Script/Enemy/ReflectDamageOnHitModule.h"
#include "Script/Enemy/Skill/HideSkillModule.h"
#include "engine/core/EventBus.h"
#include "game/Enemy/EnemyFixture.h"

namespace {

// Stands in for the HUD: what reaches its shared spawner.
class HudNumbers : public engine::Component {
 public:
  // Registering in Awake means the listener has to be created before the hit whose number it
  // should catch, as the trap test does.
  void Awake() override { engine::EventBus::Listen(*this, &HudNumbers::OnDamageToShow); }
  void OnDamageToShow(const Vesk::Gameplay::DamageToShow& d) { seen.push_back(d); }
  std::vector<Vesk::Gameplay::DamageToShow> seen;
};

using namespace gametest;
using Vesk::Gameplay::HideSkillModule;
using Vesk::Gameplay::ReflectDamageOnHitModule;

// Gives each test a player with 100 health and a Guard that carries the reflect module. The tests
// hand the striking object straight to TriggerReflect, so no physics contact has to happen.
class ReflectTest : public EnemyFightTest {
 protected:
  ReflectTest() {
    player = MakePlayer({0, 0, 0}, 100.f);
    // The player's fist: tagged "Damage" under the player's own attack driver.
    auto& driverGo = engine::GameObject::Create("Body", &player.root->transform());
    attack = &driverGo.AddComponent<AttackCheckerModule>();
    attack->isCharacter = false;
    fist = &engine::GameObject::Create("Fist", &driverGo.transform());
    fist->SetTag("Damage");
    foe = MakeFoe("Guard", Stats{.health = 1000.f});
    reflect = &foe.root->AddComponent<ReflectDamageOnHitModule>();
    // With a power of 30 the expected reflection is 15, half of it, so one reflected hit takes the
    // player from 100 to 85.
    player.status->fltPower = 30.f;
  }
  Player player;
  AttackCheckerModule* attack = nullptr;
  engine::GameObject* fist = nullptr;
  Foe foe;
  ReflectDamageOnHitModule* reflect = nullptr;
};

TEST_F(ReflectTest, SendsTheRatioOfTheAttackersPowerStraightOffThePlayersHealth) {
  // The first frame lets the module find the foe's hit checker and take over its damage delay; the
  // checks below rely on both.
  Tick();
  ASSERT_EQ(reflect->getHitChecker.get(), foe.hit);
  EXPECT_FLOAT_EQ(reflect->fltDamageDelay, foe.hit->fltDamageDelay);
  player.status->fltEvasion = 100.f;  // reflection ignores evasion
  reflect->TriggerReflect(*fist);
  EXPECT_FLOAT_EQ(reflect->fltDamageReflected, 15.f);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 85.f);
  // One reflected hit raises exactly one number. It is text without decimals and sits at the
  // anchor, not at the fist.
  ASSERT_EQ(player.numbers->liveCount(), 1);
  EXPECT_EQ(player.numbers->liveNumbers()[0].str(), "15");
  EXPECT_EQ(player.numbers->liveNumbers()[0].position, player.anchor->transform().position());
  // What the player loses reads as such, in the same red as a blow taken.
  EXPECT_EQ(player.numbers->liveNumbers()[0].color.r, engine::DamageNumberSpawner::kToPlayerColor.r);
  EXPECT_EQ(player.numbers->liveNumbers()[0].color.g, engine::DamageNumberSpawner::kToPlayerColor.g);
}

TEST_F(ReflectTest, AnAttackerWithoutASpawnerOfItsOwnLeavesTheNumberToTheHud) {
  auto& hud = engine::GameObject::Create("HUD").AddComponent<HudNumbers>();
  // A blow from something that has no damage intake (a trap's arm) reaches the enemy.
  auto& trapGo = engine::GameObject::Create("Trap");
  auto& trap = trapGo.AddComponent<AttackCheckerModule>();
  trap.isCharacter = false;
  auto& arm = engine::GameObject::Create("Arm", &trapGo.transform());
  arm.SetTag("Damage");
  // The amount comes from the status on the attacking driver. Sharing the player's status gives 30
  // * 0.5 = 15 again, so only the route of the number differs from the first test.
  trap.status = player.status;  // power 30, no critical hits
  Tick();
  reflect->TriggerReflect(arm);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 85.f);
  EXPECT_EQ(player.numbers->liveCount(), 0) << "the player's own spawner is not the fallback";
  ASSERT_EQ(hud.seen.size(), 1u);
  EXPECT_FLOAT_EQ(hud.seen[0].amount, 15.f);
  EXPECT_TRUE(hud.seen[0].toPlayer);
  EXPECT_EQ(hud.seen[0].position, player.anchor->transform().position());
}

TEST_F(ReflectTest, APlayerWithLessHealthLeftDiesFromIt) {
  Tick();
  // 10 health against a reflection of 15 would leave -5. The health must stop at 0, and the same
  // call must mark the player dead without waiting for a frame.
  player.status->fltCurrentHealth = 10.f;
  reflect->TriggerReflect(*fist);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 0.f);
  EXPECT_TRUE(player.status->isDead);
}

TEST_F(ReflectTest, ASecondHitWithinTheLockOutIsNotReflected) {
  Tick();
  reflect->TriggerReflect(*fist);
  // The lock-out runs on game time. At about 0.1 s the second hit is still inside it, so health
  // stays at 85; at about 0.3 s the third hit counts and 85 - 15 leaves 70.
  TickSeconds(0.1f);
  reflect->TriggerReflect(*fist);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 85.f);
  TickSeconds(0.2f);
  reflect->TriggerReflect(*fist);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 70.f);
}

TEST_F(ReflectTest, AContactNotTaggedDamageIsIgnoredAndStartsNoLockOut) {
  Tick();
  // The same object is used with another tag, so the tag alone decides the outcome.
  fist->SetTag("Untagged");
  reflect->TriggerReflect(*fist);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 100.f);
  EXPECT_TRUE(reflect->isDamageAble);
  fist->SetTag("Damage");
  // No frame passes between the ignored contact and this one. If the ignored contact had started
  // the lock-out, this hit would be swallowed and health would stay at 100.
  reflect->TriggerReflect(*fist);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 85.f);
}

TEST_F(ReflectTest, WithReflectOnHideOnlyTheHideStateReflects) {
  auto& animator = HideAnimator(*foe.model);
  auto& hideGo = engine::GameObject::Create("Hide", &foe.model->transform());
  auto& hide = hideGo.AddComponent<HideSkillModule>();
  hide.animator = &animator;
  hide.attackChecker = foe.driver;
  reflect->isReflectOnHide = true;
  engine::Destroy(*reflect);
  // A fresh module replaces the fixture's one now that the hide skill exists under the model. The
  // flag is set before the Tick after which hideChecker must point at that skill.
  reflect = &foe.root->AddComponent<ReflectDamageOnHitModule>();
  reflect->isReflectOnHide = true;
  Tick();
  ASSERT_EQ(reflect->hideChecker.get(), &hide);
  reflect->TriggerReflect(*fist);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 100.f);
  EXPECT_TRUE(reflect->isDamageAble) << "an ignored contact starts no lock-out";
  // From here only the hide state changes. The same fist now costs 15 health, which shows that the
  // earlier miss came from the state and not from the contact.
  hide.SetHide(true);
  Tick();
  ASSERT_TRUE(hide.IsHide());
  reflect->TriggerReflect(*fist);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 85.f);
}

}  // namespace
