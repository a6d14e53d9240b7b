/*
 * Checks how a character's health, death, revival and regeneration behave, and what is carried
 * over when one character's statistics are copied to another. The tests set the maximum health
 * first, let a Tick pass, and then write the current health, so the starting fill does not get in
 * the way of the write. Death depends on the game manager: Playing turns play on, while Manager
 * alone leaves it off. Ticks also drive the checks that need no health write, such as falling and
 * the end of a level, and longer runs of them drive regeneration.
 */
#include "Script/Character/CharacterRegenModule.h"
#include "game/FighterFixture.h"

namespace {

using namespace gametest;

class StatusTest : public FighterTest {
 protected:
  // The argument is the maximum health. Callers run a Tick before they write the current health.
  CharacterStatusModule& Make(float health = 100.f) {
    auto& go = engine::GameObject::Create("Fighter");
    auto& s = go.AddComponent<CharacterStatusModule>();
    s.fltHealth = health;
    return s;
  }
};

TEST_F(StatusTest, HealthWritesStayWithinZeroAndMaximumAndKillAtZero) {
  Playing();
  struct Case {
    float write, stored;
    bool dead;
  } cases[] = {{150.f, 100.f, false}, {40.f, 40.f, false}, {0.f, 0.f, true}, {-5.f, 0.f, true}};
  for (const Case& c : cases) {
    // A new fighter for each case, because death from one write would otherwise carry over into
    // the next expectation.
    CharacterStatusModule& s = Make();
    Tick();
    s.SetCurrentHealth(c.write);
    EXPECT_EQ(s.CurrentHealth(), c.stored) << "writing " << c.write;
    EXPECT_EQ(s.isDead, c.dead) << "writing " << c.write;
  }
}

TEST_F(StatusTest, NobodyDiesWhilePlayIsStopped) {
  Manager();
  CharacterStatusModule& s = Make();
  Tick();
  s.SetCurrentHealth(-5.f);
  EXPECT_EQ(s.CurrentHealth(), 0.f);
  EXPECT_FALSE(s.isDead);
  // The clamp to 0 still applies while play is stopped, but the move to the death layer does not
  // happen.
  EXPECT_EQ(s.gameObject().layer(), 0);
}

TEST_F(StatusTest, DeathSwitchesOffBehavioursShowsEffectsMovesLayerAndRaisesTheEvent) {
  Playing();
  CharacterStatusModule& s = Make();
  auto& regen = s.gameObject().AddComponent<Vesk::Gameplay::CharacterRegenModule>();
  auto& vfx = engine::GameObject::Create("DeathVfx");
  vfx.SetActive(false);
  s.arrBehaviorToDisableOnDeath.push_back(&regen);
  s.arrVFXOnDeath.push_back(&vfx);
  int raised = 0;
  s.onCharacterDead.AddListener([&] { ++raised; });
  // Set before the first Tick. Death moves the object from 3 to 10, and Revive has to bring back
  // this 3 and not the default layer 0.
  s.gameObject().SetLayer(3);
  Tick();
  s.SetCurrentHealth(0.f);
  EXPECT_TRUE(s.isDead);
  EXPECT_FALSE(regen.enabled());
  EXPECT_TRUE(vfx.activeSelf());
  EXPECT_EQ(s.gameObject().layer(), 10);
  EXPECT_EQ(raised, 1);

  s.Revive();
  EXPECT_FALSE(s.isDead);
  EXPECT_EQ(s.CurrentHealth(), 100.f);
  EXPECT_EQ(s.gameObject().layer(), 3);
  EXPECT_FALSE(regen.enabled());  // revive does not undo the death switches
}

TEST_F(StatusTest, ReviveRefillsALivingCharacter) {
  Playing();
  CharacterStatusModule& s = Make();
  Tick();
  s.SetCurrentHealth(30.f);
  s.Revive();
  EXPECT_EQ(s.CurrentHealth(), 100.f);
}

TEST_F(StatusTest, FallingToMinusTenKills) {
  Playing();
  CharacterStatusModule& low = Make();
  // No health is written in this test, so height alone decides. The limit itself counts as fallen:
  // -10 kills and -9.99 does not.
  low.transform().SetPosition({0, -10.f, 0});
  CharacterStatusModule& high = Make();
  high.transform().SetPosition({0, -9.99f, 0});
  Tick();
  EXPECT_TRUE(low.isDead);
  EXPECT_FALSE(high.isDead);
}

TEST_F(StatusTest, EnemiesStandingAtLevelFinishFallSilently) {
  Vesk::GameManager* GameManager_ = &Playing();
  CharacterStatusModule& enemy = Make();
  enemy.gameObject().SetTag("Enemy");
  enemy.gameObject().SetLayer(4);
  int raised = 0;
  enemy.onCharacterDead.AddListener([&] { ++raised; });
  // Has no Enemy tag and so has to outlive the end of the level.
  CharacterStatusModule& player = Make();
  Tick();
  GameManager_->LevelFinish();
  Tick();
  EXPECT_TRUE(enemy.isDead);
  // The enemy counts as dead, but its listeners are not called and its layer stays at 4, unlike a
  // death through lost health.
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(enemy.gameObject().layer(), 4);
  EXPECT_FALSE(player.isDead);
}

TEST_F(StatusTest, CriticalExtraAndCopyOfTheNineStatistics) {
  CharacterStatusModule& fighter = Make(250.f);
  Apply(fighter, Stats{250.f, 20.f, 0.3f, 7.f, 4.f, 5.f, 6.f, 100.f});
  // The critical damage is a percentage of the power: 100 percent of 20 adds 20.
  EXPECT_EQ(fighter.getCriticalDamageCalculation(), 20.f);
  CharacterStatusModule& player = Make(80.f);
  player.strDeathBoolName = "Dead";
  player.intLayerDeath = 12;
  Tick();
  player.SetCurrentHealth(50.f);
  player.CopyData(fighter);
  EXPECT_EQ(player.fltHealth, 250.f);
  EXPECT_EQ(player.fltPower, 20.f);
  EXPECT_EQ(player.fltAttackDelay, 0.3f);
  EXPECT_EQ(player.fltMoveSpeed, 7.f);
  EXPECT_EQ(player.fltKnockback, 4.f);
  EXPECT_EQ(player.fltEvasion, 5.f);
  EXPECT_EQ(player.fltCriticalChance, 6.f);
  EXPECT_EQ(player.fltCriticalDamage, 100.f);
  // Copying raises the maximum from 80 to 250 but leaves the current health at the 50 written
  // before. The animator flag name and the death layer stay the player's own as well.
  EXPECT_EQ(player.CurrentHealth(), 50.f);
  EXPECT_EQ(player.strDeathBoolName, "Dead");
  EXPECT_EQ(player.intLayerDeath, 12);
}

TEST_F(StatusTest, RegenerationRestoresAboutOncePerSecondUpToTheMaximum) {
  Playing();
  CharacterStatusModule& s = Make();
  s.fltRegeneration = 3.f;
  s.gameObject().AddComponent<Vesk::Gameplay::CharacterRegenModule>();
  Tick();
  s.SetCurrentHealth(50.f);
  // The extra 0.1 second keeps the readings clear of the moment of healing: 50 + 3 = 53, then 56.
  // Twenty more seconds would add about 60, far beyond the 44 still missing, so the cap at 100 is
  // reached.
  TickSeconds(1.1f);
  EXPECT_EQ(s.CurrentHealth(), 53.f);
  TickSeconds(1.f);
  EXPECT_EQ(s.CurrentHealth(), 56.f);
  TickSeconds(20.f);
  EXPECT_EQ(s.CurrentHealth(), 100.f);
}

TEST_F(StatusTest, RegenerationStopsOnceTheEndRoomIsDone) {
  Playing();
  auto& player = engine::GameObject::Create("Player").AddComponent<CharacterController>();
  CharacterStatusModule& s = Make();
  s.fltRegeneration = 3.f;
  s.gameObject().AddComponent<Vesk::Gameplay::CharacterRegenModule>();
  Tick();
  s.SetCurrentHealth(50.f);
  player.LevelComplete();
  // Three seconds at 3 points each would have added about 9. The fighter is not the object that
  // completed the level, yet its healing stops too.
  TickSeconds(3.f);
  EXPECT_EQ(s.CurrentHealth(), 50.f);
}

}  // namespace
