/*
 * Drives the attack modules frame by frame and checks when an attack starts, which colliders it
 * switches on and what its end restores. The first fixture builds a fighter that decides for
 * itself from a range sensor, the player's permissions, its cool-down and a list of scripted
 * skills. The second builds a module with its own skill attack and calls its methods directly. In
 * both, fltAttackCountDown does double duty: it holds the remaining seconds between attacks and a
 * marker value while one is running.
 */
#include <string>
#include <vector>

#include "Script/Character/AttacknSkillCheckerModule.h"
#include "game/FighterFixture.h"

namespace {

using namespace gametest;

// A player fighter whose driver decides on its own, with a range sensor and one fist.
class AttackTest : public FighterTest {
 protected:
  // Both permissions are withdrawn after the first Tick, so every test starts with an idle fighter
  // and grants just what it is about. A test that forgets canAttack will see no attack from the
  // driver's own decisions.
  void SetUp() override {
    Playing();
    player_ = &engine::GameObject::Create("Player").AddComponent<CharacterController>();
    hero_ = MakeFighter("Hero", Stats{.attackDelay = 0.5f});
    hero_.attack->isCharacter = true;
    auto& range = engine::GameObject::Create("Range", &hero_.root->transform());
    sensor_ = &range.AddComponent<engine::DetectionSensor>();
    sensor_->radius = 3.f;
    hero_.attack->sensor = sensor_;
    Tick();
    player_->canAttack = false;
    player_->canSkill = false;
  }

  // The sensor needs a collider to find. At z = 2 with radius 0.5 the target spans 1.5 to 2.5,
  // well inside the sensor's radius of 3.
  engine::GameObject& PlaceTarget(const engine::Vec3& at) {
    auto& go = engine::GameObject::Create("Target");
    go.transform().SetPosition(at);
    go.AddComponent<engine::SphereCollider>().radius = 0.5f;
    return go;
  }

  // Scripts a skill's two answers, whether it has a target and whether its chance passes. The
  // order of the AddSkill calls is the order in which the driver asks.
  ScriptedSkill& AddSkill(const std::string& name, bool target, bool fires) {
    auto& go = engine::GameObject::Create(name, &hero_.root->transform());
    auto& skill = go.AddComponent<ScriptedSkill>();
    skill.hasTarget = target;
    skill.fires = fires;
    skill.journal = &journal_;
    hero_.attack->arrSkills.push_back(&skill);
    return skill;
  }

  CharacterController* player_ = nullptr;
  Fighter hero_{};
  engine::DetectionSensor* sensor_ = nullptr;
  // Shared by all the skills of a test, so it records the order of questions across skills and not
  // just within one.
  std::vector<std::string> journal_;
};

TEST_F(AttackTest, AttacksWhenSomethingIsInRangeAndAttackingIsAllowed) {
  Tick(5);
  EXPECT_FALSE(hero_.attack->isAttacking);  // nothing in range
  PlaceTarget({0, 0, 2});
  Tick(2);
  EXPECT_FALSE(hero_.attack->isAttacking);  // the room forbids attacking
  player_->canAttack = true;
  Tick();
  EXPECT_TRUE(hero_.attack->isAttacking);
  // The marker keeps the cool-down from running out during the attack; OnAttackEnd replaces it
  // with the real delay.
  EXPECT_EQ(hero_.attack->fltAttackCountDown, AttackCheckerModule::kAttackInProgress);
  EXPECT_TRUE(hero_.fist->activeSelf());
  EXPECT_EQ(hero_.attack->GetSelectedSkill(), nullptr);
}

TEST_F(AttackTest, NothingHappensWhilePlayIsStoppedOrTheFighterIsDead) {
  PlaceTarget({0, 0, 2});
  player_->canAttack = true;
  manager_->SetGameStatus(false);
  Tick(3);
  EXPECT_FALSE(hero_.attack->isAttacking);
  // Play resumes and the fighter dies with no frame in between, so no attack can slip in and the
  // second half tests death alone.
  manager_->SetGameStatus(true);
  hero_.status->isDead = true;
  Tick(3);
  EXPECT_FALSE(hero_.attack->isAttacking);
}

TEST_F(AttackTest, TheCoolDownRunsEvenWhileAttackingIsForbidden) {
  hero_.attack->fltAttackCountDown = 0.5f;
  PlaceTarget({0, 0, 2});
  TickSeconds(0.6f);
  EXPECT_LE(hero_.attack->fltAttackCountDown, 0.f);
  EXPECT_FALSE(hero_.attack->isAttacking);
  player_->canAttack = true;
  // One frame is enough only because the 0.5 seconds already ran out while attacking was
  // forbidden. A paused cool-down would still block here.
  Tick();
  EXPECT_TRUE(hero_.attack->isAttacking);
}

TEST_F(AttackTest, TheNextAttackWaitsForTheAttackDelayAfterTheEnd) {
  PlaceTarget({0, 0, 2});
  player_->canAttack = true;
  Tick();
  ASSERT_TRUE(hero_.attack->isAttacking);
  hero_.attack->OnAttackEnd();
  EXPECT_FALSE(hero_.attack->isAttacking);
  EXPECT_FALSE(hero_.fist->activeSelf());
  EXPECT_EQ(hero_.attack->fltAttackCountDown, 0.5f);
  Tick(29);  // 0.483 s
  EXPECT_FALSE(hero_.attack->isAttacking);
  // Frame 30 would land on 0.5 s itself, where float rounding decides the outcome. Frame 31, at
  // about 0.517 s, is clearly past it.
  Tick(2);  // past 0.5 s
  EXPECT_TRUE(hero_.attack->isAttacking);
}

TEST_F(AttackTest, WithoutATargetSkillsAreAskedInOrderForTargetThenChance) {
  AddSkill("A", false, true);
  AddSkill("B", true, false);
  ScriptedSkill& c = AddSkill("C", true, true);
  ScriptedSkill& d = AddSkill("D", true, true);
  player_->canAttack = true;
  Tick();
  EXPECT_TRUE(journal_.empty());  // skills wait for the room's permission
  player_->canSkill = true;
  Tick();
  // A has no target, so its chance is never rolled. B has one but fails its roll, C passes both
  // and starts, and D is not asked at all, since the search stops at the first success.
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:target", "B:target", "B:chance", "C:target", "C:chance"}));
  EXPECT_EQ(c.started, 1);
  EXPECT_EQ(d.started, 0);
  EXPECT_EQ(hero_.attack->GetSelectedSkill(), &c);
  EXPECT_FALSE(hero_.fist->activeSelf());  // the skill switches its own colliders
}

TEST_F(AttackTest, AnOrdinaryAttackTurnsIntoTheFirstSkillWhoseChancePasses) {
  AddSkill("A", false, false);
  ScriptedSkill& b = AddSkill("B", false, true);
  AddSkill("C", false, true);
  PlaceTarget({0, 0, 2});
  player_->canAttack = true;
  player_->canSkill = true;
  Tick();
  // With an enemy already in range the skills are asked only for their chance, so B can start
  // although its own target answer is false. C is never reached.
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:chance", "B:chance"}));
  EXPECT_EQ(b.started, 1);
  EXPECT_FALSE(hero_.fist->activeSelf());
  // Ending the attack also ends the selected skill and clears the selection, so the next attack
  // starts without it.
  hero_.attack->OnAttackEnd();
  EXPECT_EQ(b.ended, 1);
  EXPECT_EQ(hero_.attack->GetSelectedSkill(), nullptr);
}

TEST_F(AttackTest, WithoutSkillPermissionAnAttackStaysOrdinary) {
  // This skill would accept on both questions, so the missing canSkill is the only thing that
  // keeps the attack ordinary.
  ScriptedSkill& a = AddSkill("A", true, true);
  PlaceTarget({0, 0, 2});
  player_->canAttack = true;
  Tick();
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(a.started, 0);
  EXPECT_TRUE(hero_.fist->activeSelf());
}

TEST_F(AttackTest, TheEndOfAnAttackPutsTheDriverBackInPlace) {
  hero_.attack->transform().SetLocalPosition({0, 3, 1});
  // Called directly, so the sensor, the permissions and the frame loop play no part.
  hero_.attack->TriggerAttack(nullptr);
  hero_.attack->OnAttackEnd();
  EXPECT_EQ(hero_.attack->transform().localPosition(), engine::Vec3(0.f));
}

TEST_F(AttackTest, ManualCollidersWaitForTheAnimationAndOnlyDuringTheAttack) {
  auto& second = engine::GameObject::Create("Fist2", &hero_.root->transform());
  second.SetActive(false);
  hero_.attack->arrObjDamageTriggers.push_back(&second);
  hero_.attack->isManualTrigger = true;
  hero_.attack->TriggerAttack(nullptr);
  EXPECT_FALSE(hero_.fist->activeSelf());
  // Index 0 is the fist from the fixture and index 1 the one added here. In manual mode the attack
  // itself switches nothing on.
  hero_.attack->ActivateTrigger(1);
  EXPECT_TRUE(second.activeSelf());
  EXPECT_FALSE(hero_.fist->activeSelf());
  hero_.attack->ActivateTrigger(5);  // outside the list: nothing
  hero_.attack->ActivateTrigger(-1);
  hero_.attack->OnAttackEnd();
  EXPECT_FALSE(second.activeSelf());
  // The index is valid this time, so it is the finished attack that blocks the call. Otherwise a
  // late animation event would leave a collider on with no attack to switch it off.
  hero_.attack->ActivateTrigger(0);  // after the end: ignored
  EXPECT_FALSE(hero_.fist->activeSelf());
}

TEST_F(AttackTest, CriticalRollFollowsTheCriticalChance) {
  hero_.status->fltPower = 10.f;
  hero_.status->fltCriticalChance = 0.f;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(hero_.attack->getFltPower(), 10.f);
    EXPECT_FALSE(hero_.attack->isCritical);
  }
  // The chance is a percentage, and a critical hit doubles the power from 10 to 20. Each call
  // rolls again and overwrites isCritical, so the flag belongs to the latest call.
  hero_.status->fltCriticalChance = 100.f;
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(hero_.attack->getFltPower(), 20.f);
    EXPECT_TRUE(hero_.attack->isCritical);
  }
  hero_.status->fltCriticalChance = 50.f;
  int critical = 0;
  for (int i = 0; i < 1000; ++i) critical += hero_.attack->getFltPower() > 10.f ? 1 : 0;
  // Of 1000 rolls about 500 should be critical, with a standard deviation near 16. The limits lie
  // more than six deviations away, so chance alone practically never fails the test.
  EXPECT_GT(critical, 400);
  EXPECT_LT(critical, 600);
}

TEST_F(AttackTest, CancellingOutsideAnAttackChangesNothing) {
  hero_.attack->fltAttackCountDown = 0.3f;
  // Outside an attack the remaining 0.3 must stay; restarting the cool-down at 0.5 would let every
  // hit taken postpone the next attack.
  hero_.attack->CheckTriggerNotReset();
  EXPECT_EQ(hero_.attack->fltAttackCountDown, 0.3f);
  hero_.attack->TriggerAttack(nullptr);
  hero_.attack->CheckTriggerNotReset();
  EXPECT_FALSE(hero_.attack->isAttacking);
  EXPECT_EQ(hero_.attack->fltAttackCountDown, 0.5f);
}

// Built by hand with separate colliders for the attack (fist) and the skill (slam), and with no
// sensor or player, so attacks start only when a test calls TriggerAttack.
class AttackAndSkillTest : public FighterTest {
 protected:
  void SetUp() override {
    Playing();
    auto& root = engine::GameObject::Create("Brute");
    status_ = &root.AddComponent<CharacterStatusModule>();
    Apply(*status_, Stats{.attackDelay = 1.f});
    fist_ = &engine::GameObject::Create("Fist", &root.transform());
    slam_ = &engine::GameObject::Create("Slam", &root.transform());
    driver_ = &root.AddComponent<Vesk::Gameplay::AttacknSkillCheckerModule>();
    driver_->isCharacter = false;
    driver_->arrObjDamageTriggers.push_back(fist_);
    driver_->arrObjSkillDamageTriggers.push_back(slam_);
    // Both start switched off, so a collider found active later was switched on by the driver.
    fist_->SetActive(false);
    slam_->SetActive(false);
    Tick();
  }
  CharacterStatusModule* status_ = nullptr;
  engine::GameObject* fist_ = nullptr;
  engine::GameObject* slam_ = nullptr;
  Vesk::Gameplay::AttacknSkillCheckerModule* driver_ = nullptr;
};

TEST_F(AttackAndSkillTest, TheSkillAttackHoldsTheCoolDownWithoutMarkingAnAttack) {
  driver_->fltSkillChance = 100.f;
  driver_->TriggerAttack(nullptr);
  EXPECT_FALSE(driver_->isAttacking);
  // Since isAttacking stays false during the skill, the marker in the cool-down is what holds back
  // the next attack. The fist comes on at once, the slam only at OnSkillTrigger, and OnSkillEnd
  // switches both off and starts the 1 second delay.
  EXPECT_EQ(driver_->fltAttackCountDown, AttackCheckerModule::kAttackInProgress);
  EXPECT_TRUE(fist_->activeSelf());
  driver_->OnSkillTrigger();
  EXPECT_TRUE(slam_->activeSelf());
  driver_->OnSkillEnd();
  EXPECT_FALSE(slam_->activeSelf());
  EXPECT_FALSE(fist_->activeSelf());
  EXPECT_EQ(driver_->fltAttackCountDown, 1.f);
}

TEST_F(AttackAndSkillTest, WithoutTheSkillChanceItAttacksOrdinarily) {
  driver_->fltSkillChance = 0.f;
  driver_->TriggerAttack(nullptr);
  EXPECT_TRUE(driver_->isAttacking);
  EXPECT_TRUE(fist_->activeSelf());
}

TEST_F(AttackAndSkillTest, AHitDuringTheSkillEndsItAndItsColliders) {
  driver_->fltSkillChance = 100.f;
  driver_->TriggerAttack(nullptr);
  driver_->OnSkillTrigger();
  // isAttacking is false here too, yet the call must not be ignored as it is outside an attack:
  // the running skill has to be recognised by other means, or both colliders would stay on.
  driver_->CheckTriggerNotReset();
  EXPECT_FALSE(slam_->activeSelf());
  EXPECT_FALSE(fist_->activeSelf());
  EXPECT_EQ(driver_->fltAttackCountDown, 1.f);
}

}  // namespace
