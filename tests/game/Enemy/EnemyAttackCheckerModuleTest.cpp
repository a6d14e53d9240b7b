// The enemy's decision loop: cool-down, the short look-again wait, the ready effect, the order of
// target checks and chance rolls, the release forwarded only to warning skills, and a killing hit
// that ends the running skill at once.
#include <string>
#include <vector>

#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"
#include "engine/fx/ParticleSystem.h"
#include "game/Enemy/EnemyFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::OmenIndicationSkillModule;

// A warning skill that only counts its releases.
class CountingOmen : public OmenIndicationSkillModule {
 public:
  int released = 0;
  bool CheckTarget() override { return true; }
  bool CheckChance() override { return true; }
  // Replaces the release with a counter, so no real warning or strike runs in the test.
  void ActivateSkill() override { ++released; }
};

class EnemyDriverTest : public EnemyFightTest {
 protected:
  // Skills join the driver's list in the order of the calls, which is the order the driver tries
  // them in. The name ends up in the journal, as in "Blind:target", so the names have to differ
  // within a test.
  ScriptedSkill& Scripted(Foe& foe, const std::string& name, bool target, bool fires) {
    auto& go = engine::GameObject::Create(name, &foe.model->transform());
    auto& skill = go.AddComponent<ScriptedSkill>();
    skill.attackChecker = foe.driver;
    skill.hasTarget = target;
    skill.fires = fires;
    skill.journal = &journal;
    foe.driver->arrSkills.emplace_back(&skill);
    return skill;
  }
  // Shared by the scripted skills of a test, so the order of calls across several skills can be
  // compared in one list.
  std::vector<std::string> journal;
};

TEST_F(EnemyDriverTest, WithNoSkillToStartItLooksAgainAfterItsDelayClampedToATenthToHalfASecond) {
  struct Case {
    float delay, expected;
  };
  // A delay of 2 is cut to 0.5, 0.05 is raised to 0.1, and 0.3 lies within the limits and stays.
  for (Case c : {Case{2.f, 0.5f}, Case{0.05f, 0.1f}, Case{0.3f, 0.3f}}) {
    Foe foe = MakeFoe("Grunt", Stats{.attackDelay = c.delay});
    Scripted(foe, "Idle", false, false);
    Tick();
    EXPECT_FLOAT_EQ(foe.driver->fltAttackCountDown, c.expected) << "delay " << c.delay;
    engine::Destroy(*foe.root);
    Tick();
  }
}

TEST_F(EnemyDriverTest, ASkillWithoutTargetIsNeverChanceRolledAndTheNextIsTried) {
  Foe foe = MakeFoe("Grunt", Stats{});
  // This skill would pass its chance roll if it were asked. The missing "Blind:chance" in the
  // journal therefore shows that a failed target check ends its turn.
  Scripted(foe, "Blind", false, true);
  ScriptedSkill& seeing = Scripted(foe, "Seeing", true, true);
  Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"Blind:target", "Seeing:target", "Seeing:chance"}));
  EXPECT_EQ(seeing.started, 1);
  EXPECT_TRUE(foe.driver->isAttacking);
  // While an attack runs the count-down holds this marker value instead of a delay. OnAttackEnd
  // later replaces it with the attack delay.
  EXPECT_FLOAT_EQ(foe.driver->fltAttackCountDown, AttackCheckerModule::kAttackInProgress);
  EXPECT_EQ(foe.driver->GetSelectedSkill(), &seeing);
  journal.clear();
  Tick(10);
  EXPECT_TRUE(journal.empty()) << "an attack in progress holds the loop";
}

TEST_F(EnemyDriverTest, TheReadyEffectPlaysOnceWhenTheCountDownCrossesZeroAndTheCheckComesNextFrame) {
  Foe foe = MakeFoe("Grunt", Stats{.attackDelay = 0.1f});
  auto& fx = engine::GameObject::Create("Ready", &foe.root->transform()).AddComponent<engine::ParticleSystem>();
  // The effect is kept from starting by itself, so a playing effect has to come from the driver.
  // Its 5 seconds outlast the test, so it cannot finish between two checks.
  fx.playOnAwake = false;
  fx.StopAndClear();
  fx.duration = 5.f;
  foe.driver->vfxAttackReady = &fx;
  ScriptedSkill& skill = Scripted(foe, "Later", true, false);
  // Half a frame is left over on purpose: after three ticks 0.5 frames remain, and the fourth
  // crosses zero. Rounding then cannot decide in which frame the crossing falls.
  foe.driver->fltAttackCountDown = 3.5f * kFrame;
  Tick(3);
  EXPECT_FALSE(fx.isPlaying());
  Tick();
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_TRUE(journal.empty()) << "the crossing frame checks no skill";
  Tick();
  EXPECT_EQ(journal.size(), 2u);
  // Cleared by hand so that the next play can be noticed. The wait of 0.1 seconds is six frames,
  // which the seven ticks below cover.
  fx.Stop(true, engine::StopBehavior::StopEmittingAndClear);
  skill.fires = false;
  Tick(7);  // looks again every 0.1 s: the effect plays again only at the next crossing
  EXPECT_TRUE(fx.isPlaying());
}

TEST_F(EnemyDriverTest, NothingHappensBeforeTheRoomStartsTheEnemyOrWhilePlayIsStopped) {
  Foe waiting = MakeFoe("Waiting", Stats{}, {0, 0, 4}, false);
  ScriptedSkill& skill = Scripted(waiting, "Ready", true, true);
  Tick(5);
  EXPECT_EQ(skill.started, 0);
  // The two conditions are lifted one at a time. The enemy is started while play is off, so its
  // first attack has to wait for the manager's flag.
  Manager().isGamePlay = false;
  waiting.controller->InitializeEnemy();
  Tick(5);
  EXPECT_EQ(skill.started, 0);
  Manager().isGamePlay = true;
  Tick();
  EXPECT_EQ(skill.started, 1);
}

TEST_F(EnemyDriverTest, TriggerAttackWithoutASkillPicksTheFirstWhoseChancePassesWithoutTargetCheck) {
  // The enemy is not started and no Tick runs, so the journal holds just what the direct call
  // causes. Lucky has no target and is chosen all the same.
  Foe foe = MakeFoe("Grunt", Stats{}, {0, 0, 4}, false);
  Scripted(foe, "Never", true, false);
  ScriptedSkill& lucky = Scripted(foe, "Lucky", false, true);
  foe.driver->TriggerAttack(nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"Never:chance", "Lucky:chance"}));
  EXPECT_EQ(lucky.started, 1);
  EXPECT_TRUE(foe.driver->isAttacking);
  foe.driver->OnAttackEnd();
  EXPECT_EQ(lucky.ended, 1);
  EXPECT_FALSE(foe.driver->isAttacking);
  EXPECT_FLOAT_EQ(foe.driver->fltAttackCountDown, foe.status->fltAttackDelay);
}

TEST_F(EnemyDriverTest, ActivateSkillReachesOnlyAWarningSkill) {
  Foe foe = MakeFoe("Grunt", Stats{}, {0, 0, 4}, false);
  ScriptedSkill& plain = Scripted(foe, "Plain", true, true);
  auto& omenGo = engine::GameObject::Create("Omen", &foe.model->transform());
  auto& omen = omenGo.AddComponent<CountingOmen>();
  // The warning skill is linked to the driver but not added to its list, since TriggerAttack is
  // handed the skill itself.
  omen.attackChecker = foe.driver;
  foe.driver->TriggerAttack(&plain);
  foe.driver->ActivateSkill();
  EXPECT_EQ(omen.released, 0);
  foe.driver->OnAttackEnd();
  foe.driver->ActivateSkill();  // nothing selected
  foe.driver->TriggerAttack(&omen);
  foe.driver->ActivateSkill();
  EXPECT_EQ(omen.released, 1);
}

TEST_F(EnemyDriverTest, AKillingHitEndsTheRunningSkillAtOnceAndASurvivedOneLeavesItRunning) {
  Player player = MakePlayer();
  // Two hits of 30 against 50 health: the first leaves the enemy alive and the second kills it.
  Fighter hero = MakeFighter("Hero", Stats{.power = 30.f});
  Foe foe = MakeFoe("Grunt", Stats{.health = 50.f, .attackDelay = 1.f});
  ScriptedSkill& skill = Scripted(foe, "Busy", true, true);
  Tick();
  ASSERT_EQ(skill.started, 1);
  foe.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(skill.ended, 0);
  EXPECT_TRUE(foe.driver->isAttacking);
  TickSeconds(0.3f);
  foe.hit->TriggerDamage(*hero.fist);
  ASSERT_TRUE(foe.status->isDead);
  // No Tick lies between the hit and this check, so the skill has to be ended within the damage
  // call itself.
  EXPECT_EQ(skill.ended, 1);
  EXPECT_FALSE(foe.driver->isAttacking);
  (void)player;
}

}  // namespace
