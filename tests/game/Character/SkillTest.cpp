// The player's five special punches driven through a real attack driver: when each fires, what
// it changes while it runs, and that everything it changed is put back when it ends.
#include <cmath>

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Skill/DoubleAttackSkillModule.h"
#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "Script/Character/Skill/MillionPunchSkillModule.h"
#include "Script/Character/Skill/TornadoPunchSkillModule.h"
#include "Script/Character/Skill/WheelPunchSkillModule.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "engine/ui/Image.h"
#include "game/GameFixture.h"

namespace {

using namespace Vesk::Gameplay;

// A player with base values that the expected numbers build on (power 12, speed 5, attack delay
// 0.5) and two fists that start switched off, so active fists are the work of a skill.
class SkillTest : public gametest::GameTest {
 protected:
  SkillTest() {
    engine::GameObject& player = engine::GameObject::Create("Player");
    status = &player.AddComponent<CharacterStatusModule>();
    status->fltHealth = 100.f;
    status->fltPower = 12.f;
    status->fltMoveSpeed = 5.f;
    status->fltAttackDelay = 0.5f;
    driver = &player.AddComponent<AttackCheckerModule>();
    for (const char* name : {"FistLeft", "FistRight"}) {
      engine::GameObject& fist = engine::GameObject::Create(name, &player.transform());
      fist.SetTag("Damage");
      fist.SetActive(false);
      driver->arrObjDamageTriggers.push_back(&fist);
    }
  }

  // Wires the skill to the driver by hand, before the test's first Tick. Only the driver is set; a
  // skill's own status is left to the test. The name matters where icons are matched against it.
  template <class T>
  T& AddSkill(const char* name) {
    engine::GameObject& go = engine::GameObject::Create(name, &status->transform());
    T& skill = go.AddComponent<T>();
    skill.attackChecker = driver;
    driver->arrSkills.push_back(&skill);
    return skill;
  }

  // A HUD icon row with one icon whose name is part of the skill objects' names.
  engine::Image& AddIcon(const char* name) {
    // Each call makes a SmallIconManager of its own, so with two icons the skill has to find its
    // match across two managers. The tests add icons before the skill and before the first Tick.
    auto& manager = engine::GameObject::Create("Icons").AddComponent<Vesk::UI::SmallIconManager>();
    engine::GameObject& iconObject = engine::GameObject::Create(name, &manager.transform());
    auto& icon = iconObject.AddComponent<PowerUpSmallIcon>();
    auto& mask = engine::GameObject::Create("Mask", &iconObject.transform()).AddComponent<engine::Image>();
    icon.cooldownMask = &mask;
    manager.listOfSmallIcon.push_back(&icon);
    return mask;
  }

  bool FistsOn() const {
    return driver->arrObjDamageTriggers[0]->activeSelf() && driver->arrObjDamageTriggers[1]->activeSelf();
  }
  // Not the opposite of FistsOn(): with one fist active both return false. Both expect the two
  // fists made in the constructor.
  bool FistsOff() const {
    return !driver->arrObjDamageTriggers[0]->activeSelf() && !driver->arrObjDamageTriggers[1]->activeSelf();
  }

  CharacterStatusModule* status = nullptr;
  AttackCheckerModule* driver = nullptr;
};

TEST_F(SkillTest, DoubleAttackSureChanceFiresOnceThenOnlyAfterTheNextLevelUp) {
  auto& skill = AddSkill<DoubleAttackSkillModule>("DoubleAttack");
  // With a chance of 0 only the sure chance from UpgradeSkill() can fire. The 200 refused asks
  // below also show that the upgrade itself leaves the chance at 0.
  skill.fltChance = 0.f;
  skill.UpgradeSkill();
  Tick();
  ASSERT_TRUE(skill.CheckChance());
  driver->TriggerAttack(&skill);
  EXPECT_FALSE(skill.isSureChance);
  EXPECT_TRUE(driver->IsCritical()) << "a player skill marks its attack as critical";
  driver->OnAttackEnd();
  for (int ask = 0; ask < 200; ++ask) ASSERT_FALSE(skill.CheckChance()) << "ask " << ask;
  skill.UpgradeSkill();
  EXPECT_TRUE(skill.CheckChance());
}

TEST_F(SkillTest, DoubleAttackChanceOfOneHundredAlwaysFires) {
  auto& skill = AddSkill<DoubleAttackSkillModule>("DoubleAttack");
  skill.fltChance = 100.f;
  Tick();
  int fired = 0;
  for (int ask = 0; ask < 100; ++ask) fired += skill.CheckChance() ? 1 : 0;
  // Only a draw of exactly 100 misses.
  EXPECT_GE(fired, 99);
}

TEST_F(SkillTest, DragonUppercutHitsAHundredTimesHarderAndGivesThePowerBack) {
  auto& skill = AddSkill<DragonJumpSkillModule>("DragonJump");
  skill.status = status;
  skill.fltChance = 0.f;
  skill.UpgradeSkill();
  Tick();
  ASSERT_TRUE(skill.CheckChance());
  driver->TriggerAttack(&skill);
  EXPECT_FLOAT_EQ(status->fltPower, 1200.f);
  EXPECT_FLOAT_EQ(driver->getFltPower(), 1200.f) << "no critical chance: the hit is the raised power";
  EXPECT_FALSE(skill.CheckChance()) << "the sure chance is used up";
  driver->OnAttackEnd();
  EXPECT_FLOAT_EQ(status->fltPower, 12.f);
  // The attack is over already, so this is a second end for one start. Undoing the factor again
  // would leave 12 / 100 = 0.12.
  skill.TriggerEndSkill();
  EXPECT_FLOAT_EQ(status->fltPower, 12.f) << "a second end divides nothing";
}

TEST_F(SkillTest, DragonUppercutTakesTheDriversStatusWhenItHasNone) {
  // The skill's own status is not set here, unlike in the test above; the power read below is that
  // of the driver's object.
  auto& skill = AddSkill<DragonJumpSkillModule>("DragonJump");
  Tick();
  driver->TriggerAttack(&skill);
  EXPECT_FLOAT_EQ(status->fltPower, 1200.f);
  driver->OnAttackEnd();
  EXPECT_FLOAT_EQ(status->fltPower, 12.f);
}

TEST_F(SkillTest, DragonUppercutWithMultiplierZeroLeavesAUsablePower) {
  auto& skill = AddSkill<DragonJumpSkillModule>("DragonJump");
  skill.status = status;
  // The power drops to 12 * 0 = 0, and dividing that by 0 would give NaN instead of 12. So the old
  // power can't be recovered from the changed one.
  skill.fltPowerMultiplier = 0.f;
  Tick();
  driver->TriggerAttack(&skill);
  EXPECT_FLOAT_EQ(status->fltPower, 0.f);
  driver->OnAttackEnd();
  EXPECT_FLOAT_EQ(status->fltPower, 12.f);
}

TEST_F(SkillTest, MillionPunchNeedTruncatesTheLevelValueTowardZero) {
  auto& skill = AddSkill<MillionPunchSkillModule>("MillionPunch");
  struct Case {
    float chance;
    int need;
  };
  // The need is 30 less the truncated value: 2.9 gives 30 - 2 = 28. For -2.9 truncation gives -2
  // and so 32, where rounding down would give 33.
  for (Case c : {Case{0.f, 30}, Case{2.9f, 28}, Case{4.f, 26}, Case{-2.9f, 32}, Case{30.f, 0}}) {
    skill.fltChance = c.chance;
    EXPECT_EQ(skill.PunchNeed(), c.need) << "level value " << c.chance;
  }
}

TEST_F(SkillTest, MillionPunchFiresOnTheFirstAskAfterAResetThenEveryPunchNeedthAsk) {
  auto& skill = AddSkill<MillionPunchSkillModule>("MillionPunch");
  skill.fltChance = 4.f;
  skill.canBeActivate = true;
  Tick();
  skill.ResetCount();
  ASSERT_TRUE(skill.CheckChance());
  driver->TriggerAttack(&skill);
  driver->OnAttackEnd();
  int firedOn = 0;
  // Stops at the first ask that fires; the need is 30 - 4 = 26. The limit of 60 makes a skill that
  // doesn't fire end with firedOn at 0 instead of looping on.
  for (int ask = 1; ask <= 60 && !firedOn; ++ask)
    if (skill.CheckChance()) firedOn = ask;
  EXPECT_EQ(firedOn, 26);
}

TEST_F(SkillTest, LockedMillionPunchCountsDownButNeverFires) {
  auto& skill = AddSkill<MillionPunchSkillModule>("MillionPunch");
  Tick();
  for (int ask = 0; ask < 40; ++ask) ASSERT_FALSE(skill.CheckChance());
  // One lower per ask from 0, with no floor at zero, so the unlocked skill finds its wait long
  // over.
  EXPECT_EQ(skill.intCount, -40);
  skill.canBeActivate = true;
  EXPECT_TRUE(skill.CheckChance()) << "unlocked with its count used up, it fires at once";
}

TEST_F(SkillTest, MillionPunchSwingsBothFistsForOneSecondThenEndsTheAttack) {
  auto& skill = AddSkill<MillionPunchSkillModule>("MillionPunch");
  Tick();
  driver->TriggerAttack(&skill);
  EXPECT_TRUE(FistsOn());
  EXPECT_TRUE(skill.isActivated);
  TickSeconds(0.9f);
  EXPECT_TRUE(driver->IsAttacking());
  EXPECT_TRUE(FistsOn());
  TickSeconds(0.2f);
  EXPECT_FALSE(driver->IsAttacking());
  EXPECT_FALSE(skill.isActivated);
  EXPECT_TRUE(FistsOff());
  EXPECT_FLOAT_EQ(driver->fltAttackCountDown, 0.5f) << "the driver's cool-down starts at the end";
}

TEST_F(SkillTest, MillionPunchIconShowsTheAsksLeftWithinZeroAndOne) {
  engine::Image& mask = AddIcon("MillionPunch");
  engine::Image& other = AddIcon("Tornado");  // another skill's icon: the name does not match
  const float otherFill = other.fillAmount();
  auto& skill = AddSkill<MillionPunchSkillModule>("MillionPunchSkill");
  skill.canBeActivate = true;
  skill.fltChance = 20.f;  // fires every 10th ask
  Tick();
  driver->TriggerAttack(&skill);
  driver->OnAttackEnd();
  EXPECT_FLOAT_EQ(mask.fillAmount(), 1.f) << "right after firing the whole wait is ahead";
  // The need is 30 - 20 = 10; four asks leave 6 of 10, so the mask stands at 0.6.
  for (int ask = 0; ask < 4; ++ask) skill.CheckChance();
  EXPECT_FLOAT_EQ(mask.fillAmount(), 0.6f) << "the icon whose name is part of the skill's shows it";
  EXPECT_FLOAT_EQ(other.fillAmount(), otherFill);
  for (float chance : {30.f, 45.f}) {  // PunchNeed 0 and below: fires on every ask
    skill.fltChance = chance;
    skill.ResetCount();
    for (int ask = 0; ask < 3; ++ask) {
      skill.CheckChance();
      // A need of 0 would turn asks left over need into 0 / 0, and with 45 the need is -15. The
      // fill has to stay a number from 0 to 1 in both cases.
      EXPECT_GE(mask.fillAmount(), 0.f);
      EXPECT_LE(mask.fillAmount(), 1.f);
      EXPECT_FALSE(std::isnan(mask.fillAmount()));
    }
  }
}

TEST_F(SkillTest, TornadoSpinsOneSecondThenStandsDizzyHalfASecondAndGetsItsSpeedBack) {
  auto& skill = AddSkill<TornadoPunchSkillModule>("Tornado");
  skill.canBeActivate = true;
  // Makes the cool-down 1.5 seconds. The checks fall at 0.9 (spin), 1.1 (dizzy) and 1.6 seconds
  // (ended at 1.5), then at 2.9 and 3.2, on either side of the 3.0 at which the skill is ready
  // again.
  skill.fltChance = 0.5f;
  Tick();
  ASSERT_TRUE(skill.CheckChance());
  driver->TriggerAttack(&skill);
  EXPECT_TRUE(FistsOn());
  EXPECT_FALSE(skill.CheckChance()) << "no second start while it runs";
  TickSeconds(0.9f);
  EXPECT_FALSE(skill.isInStun);
  EXPECT_FLOAT_EQ(status->fltMoveSpeed, 5.f);
  TickSeconds(0.2f);
  ASSERT_TRUE(skill.isInStun);
  EXPECT_FLOAT_EQ(status->fltMoveSpeed, 0.f) << "dizzy: cannot move";
  EXPECT_TRUE(FistsOff());
  EXPECT_TRUE(driver->IsAttacking());
  TickSeconds(0.5f);
  EXPECT_FALSE(skill.isActivated);
  EXPECT_FALSE(driver->IsAttacking());
  EXPECT_FLOAT_EQ(status->fltMoveSpeed, 5.f);
  // The timer has been running for about 0.1 second since the end, hence the wide tolerance.
  EXPECT_NEAR(skill.fltTimer, 1.5f, 0.15f) << "cool-down of 2 - 0.5 seconds";
  TickSeconds(1.3f);
  EXPECT_FALSE(skill.CheckChance());
  TickSeconds(0.3f);
  EXPECT_TRUE(skill.CheckChance());
}

TEST_F(SkillTest, TornadoCutShortDuringItsSpinKeepsASpeedUpgradeTakenSinceTheLastRun) {
  auto& skill = AddSkill<TornadoPunchSkillModule>("Tornado");
  skill.canBeActivate = true;
  Tick();
  driver->TriggerAttack(&skill);
  TickSeconds(1.7f);  // a whole run: spin, dizziness, end
  ASSERT_FALSE(skill.isActivated);
  // The first run put back 5. A skill that reuses the speed remembered from that run would
  // overwrite the 7 when it is cut short before its dizziness.
  status->fltMoveSpeed = 7.f;  // a speed upgrade
  skill.ResetCount();
  driver->TriggerAttack(&skill);
  TickSeconds(0.3f);
  driver->CheckTriggerNotReset();  // a killing hit during the spin ends the attack
  EXPECT_FALSE(skill.isActivated);
  EXPECT_FLOAT_EQ(status->fltMoveSpeed, 7.f);
}

TEST_F(SkillTest, LockedTimedSkillsNeverFire) {
  auto& tornado = AddSkill<TornadoPunchSkillModule>("Tornado");
  auto& wheel = AddSkill<WheelPunchSkillModule>("Wheel");
  Tick();
  EXPECT_FALSE(tornado.CheckChance());
  EXPECT_FALSE(wheel.CheckChance());
  // Unlocking is enough: neither skill has a cool-down to wait for before its first run.
  tornado.canBeActivate = wheel.canBeActivate = true;
  EXPECT_TRUE(tornado.CheckChance());
  EXPECT_TRUE(wheel.CheckChance());
}

TEST_F(SkillTest, WheelPunchRushesTenFasterForOneSecondAndBack) {
  engine::Image& mask = AddIcon("Wheel");
  auto& skill = AddSkill<WheelPunchSkillModule>("WheelPunch");
  skill.canBeActivate = true;
  skill.fltChance = 10.f;
  Tick();
  driver->TriggerAttack(&skill);
  // 5 + 10: the rush adds to the speed, and the end has to take it back to 5.
  EXPECT_FLOAT_EQ(status->fltMoveSpeed, 15.f);
  EXPECT_TRUE(FistsOn());
  TickSeconds(0.9f);
  EXPECT_FLOAT_EQ(status->fltMoveSpeed, 15.f);
  TickSeconds(0.2f);
  EXPECT_FALSE(skill.isActivated);
  EXPECT_FALSE(driver->IsAttacking());
  EXPECT_FLOAT_EQ(status->fltMoveSpeed, 5.f);
  EXPECT_NEAR(skill.fltTimer, 20.f, 0.15f) << "cool-down of 30 - 10 seconds";
  Tick();
  // The mask is measured against 30, not against this skill's own 20 seconds, so it begins at two
  // thirds.
  EXPECT_NEAR(mask.fillAmount(), 20.f / 30.f, 0.01f) << "the icon fills over the cool-down";
  EXPECT_FALSE(skill.CheckChance());
  TickSeconds(20.f);
  EXPECT_TRUE(skill.CheckChance());
  EXPECT_FLOAT_EQ(mask.fillAmount(), 0.f);
}

TEST_F(SkillTest, TimedSkillWhoseDriverIsBusyElsewhereEndsItselfWithoutEndingThatAttack) {
  auto& skill = AddSkill<WheelPunchSkillModule>("WheelPunch");
  skill.canBeActivate = true;
  Tick();
  skill.TriggerSkill();  // started without being the driver's selected skill
  // Nothing ends this attack within the test, so the driver must still be attacking after 1.1
  // seconds, when the skill's own second is over and its speed bonus is gone.
  driver->TriggerAttack(nullptr);
  TickSeconds(1.1f);
  EXPECT_FALSE(skill.isActivated);
  EXPECT_FLOAT_EQ(status->fltMoveSpeed, 5.f);
  EXPECT_TRUE(driver->IsAttacking()) << "the ordinary attack goes on";
}

}  // namespace
