// The fourteen upgrade modules: permanent levels at the level start, run levels from pickups and
// wheel grants, each on its own target; visuals per run level; the health module's hit effect.
#include <gtest/gtest.h>

#include "game/Upgrade/UpgradeFixture.h"

namespace {

using namespace gametest;

// One row per upgrade that changes a single status field, so one test body can cover them in a
// loop.
struct StatisticCase {
  const char* id;
  // A pointer to the holder's getter and, below, one to the status field let the test reach both
  // through whichever object it has in hand.
  AbstractUpgradeModule* (CharacterUpgradeModule::*module)() const;
  float CharacterStatusModule::*target;
  float base;
  float perLevel;
};

// Base and perLevel must match what BuildPlayer sets for the same id. Health is not in the table
// because it also moves the current health and has tests of its own.
const StatisticCase kStatistics[] = {
    {"Power", &CharacterUpgradeModule::getPowerUpgrade, &CharacterStatusModule::fltPower, 10.f, 5.f},
    {"MoveSpeed", &CharacterUpgradeModule::getMoveSpeedUpgrade, &CharacterStatusModule::fltMoveSpeed, 6.f, 0.5f},
    {"AttackSpeed", &CharacterUpgradeModule::getAttackSpeedUpgrade, &CharacterStatusModule::fltAttackDelay, 0.5f,
     -0.05f},
    {"Regeneration", &CharacterUpgradeModule::getRegenerationUpgrade, &CharacterStatusModule::fltRegeneration, 2.f,
     1.f},
    {"Knockback", &CharacterUpgradeModule::getKnockbackUpgrade, &CharacterStatusModule::fltKnockback, 4.f, 2.f},
    {"CriticalChance", &CharacterUpgradeModule::getCriticalChanceUpgrade, &CharacterStatusModule::fltCriticalChance,
     20.f, 5.f},
    {"CriticalDamage", &CharacterUpgradeModule::getCriticalDamageUpgrade, &CharacterStatusModule::fltCriticalDamage,
     100.f, 25.f},
    {"Evasion", &CharacterUpgradeModule::getEvasionUpgrade, &CharacterStatusModule::fltEvasion, 5.f, 3.f},
};

// Power shows the arithmetic: 10 plus three saved levels of 5 is 25, a run level makes it 30 and a
// wheel level 35.
TEST_F(UpgradeTest, EachStatisticModuleAddsItsPermanentRunAndWheelLevelsToItsOwnTarget) {
  // All rows are saved before the player is built, so the modules find their levels in the first
  // frames.
  for (const StatisticCase& c : kStatistics) SavePermanent(c.id, 3);
  BuildPlayer();
  Tick(2);
  ASSERT_EQ(controller->upgrade.get(), holder);
  for (const StatisticCase& c : kStatistics) {
    SCOPED_TRACE(c.id);
    AbstractUpgradeModule* m = (holder->*c.module)();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->intPermanentLevel, 3);
    // The field is read from the player's status. A tolerance is used because steps such as -0.05
    // have no exact float form.
    EXPECT_NEAR(live->*c.target, c.base + 3 * c.perLevel, 1e-4f);
    m->TriggerLevelUp();
    EXPECT_EQ(m->intCurrentLevel, 1);
    EXPECT_NEAR(live->*c.target, c.base + 4 * c.perLevel, 1e-4f);
    // A wheel grant has to do three things at once: raise the level in memory, store it, and
    // change the running value without waiting for the next level start.
    m->TriggerPermanentUpgrade();
    EXPECT_EQ(m->intPermanentLevel, 4);
    EXPECT_EQ(SavedPermanent(c.id), 4);
    EXPECT_NEAR(live->*c.target, c.base + 5 * c.perLevel, 1e-4f);
    // If levels were added to the fighter's status too, its starting values would grow and later
    // sums would count them twice.
    EXPECT_NEAR(fighterStatus->*c.target, c.base, 1e-4f) << "the fighter's own statistics stay as set";
  }
  // Each module touched only its own target: the health module never moved.
  EXPECT_FLOAT_EQ(live->fltHealth, 100.f);
}

// Nothing is saved here, so the module must fall back to zero and leave power at its base of 10.
TEST_F(UpgradeTest, AMissingKeyReadsAsPermanentLevelZero) {
  BuildPlayer();
  Tick(2);
  EXPECT_EQ(holder->getPowerUpgrade()->intPermanentLevel, 0);
  EXPECT_FLOAT_EQ(live->fltPower, 10.f);
  EXPECT_EQ(holder->getPowerUpgrade()->key(), "Level_+Power");
}

TEST_F(UpgradeTest, HealthPermanentLevelsRaiseTheMaximumAndFillIt) {
  SavePermanent("Health", 2);
  BuildPlayer();
  Tick(2);
  // Two levels of 20 on a base of 100 give 140, and the current health starts at that new maximum
  // rather than at 100.
  EXPECT_FLOAT_EQ(live->fltHealth, 140.f);
  EXPECT_FLOAT_EQ(live->fltCurrentHealth, 140.f);
}

TEST_F(UpgradeTest, TheHealthPowerUpGivesTheNewHeadroomAsHealthAndTheWheelToo) {
  SavePermanent("Health", 2);
  BuildPlayer();
  Tick(2);
  // Health is lowered first so that a gain can be told from a refill: the maximum grows by 20, and
  // 60 becomes 80 instead of jumping to 160.
  live->SetCurrentHealth(60.f);
  holder->getHealthUpgrade()->TriggerLevelUp();
  EXPECT_FLOAT_EQ(live->fltHealth, 160.f);
  EXPECT_FLOAT_EQ(live->fltCurrentHealth, 80.f);
  // The wheel level follows the same rule during play, adding its 20 to both the maximum and the
  // current health.
  holder->getHealthUpgrade()->TriggerPermanentUpgrade();
  EXPECT_FLOAT_EQ(live->fltHealth, 180.f);
  EXPECT_FLOAT_EQ(live->fltCurrentHealth, 100.f);
  EXPECT_EQ(SavedPermanent("Health"), 3);
}

TEST_F(UpgradeTest, APermanentLevelRaisedByAnotherGameMeanwhileIsRaisedFromTheStoredOne) {
  SavePermanent("Health", 2);
  BuildPlayer();
  Tick(2);
  SavePermanent("Health", 5);  // a second game on the same store turned the wheel twice
  // The module still remembers 2 from its first frames. It must read the store again before adding
  // one, giving 6; counting from memory would write 3 and lose levels.
  holder->getHealthUpgrade()->TriggerPermanentUpgrade();
  EXPECT_EQ(SavedPermanent("Health"), 6) << "the other game's turns are kept";
  EXPECT_EQ(holder->getHealthUpgrade()->intPermanentLevel, 6);
}

TEST_F(UpgradeTest, TheHitEffectFollowsTheHealthVisuals) {
  BuildPlayer();
  auto* health = holder->getHealthUpgrade();
  engine::GameObject& v0 = Visual(health->gameObject(), "Health 1", false);
  engine::TweenAnimation& t0 = v0.AddComponent<engine::TweenAnimation>();
  // The visual is added after BuildPlayer but before the first Tick, so the module already has it
  // when its first frames run.
  health->arrObjUpgrades.push_back(&v0);
  Tick(2);
  EXPECT_EQ(intake->dtHitVFX(), health->objDefault->GetComponent<engine::TweenAnimation>());
  // The first run level shows the first upgrade visual, and the hit effect must move to the tween
  // on it, or hits would animate a hidden object.
  health->TriggerLevelUp();
  EXPECT_EQ(intake->dtHitVFX(), &t0);
  health->TriggerLevelUp();
  EXPECT_EQ(intake->dtHitVFX(), &t0) << "past the last visual the hit effect stays";
}

TEST_F(UpgradeTest, ThreeRunLevelsWithTwoVisualsKeepTheLastVisualAndKeepCounting) {
  BuildPlayer();
  AbstractUpgradeModule* power = holder->getPowerUpgrade();
  engine::GameObject& v0 = Visual(power->gameObject(), "Gloves 1", false);
  engine::GameObject& v1 = Visual(power->gameObject(), "Gloves 2", false);
  // With two visuals, run level 0 shows the default, level 1 the first and level 2 the second.
  power->arrObjUpgrades = {&v0, &v1};
  Tick(2);
  ASSERT_TRUE(power->objDefault->activeSelf());
  EXPECT_FALSE(power->isMaxLevel());
  power->TriggerLevelUp();
  EXPECT_FALSE(power->objDefault->activeSelf());
  EXPECT_TRUE(v0.activeSelf());
  EXPECT_FALSE(v1.activeSelf());
  EXPECT_FALSE(power->isMaxLevel());
  power->TriggerLevelUp();
  EXPECT_FALSE(v0.activeSelf());
  EXPECT_TRUE(v1.activeSelf());
  // isMaxLevel turns true once the run level reaches the number of visuals. It does not stop
  // further levels, as the next call shows.
  EXPECT_TRUE(power->isMaxLevel());
  power->TriggerLevelUp();
  EXPECT_TRUE(v1.activeSelf());
  EXPECT_EQ(power->intCurrentLevel, 3);
  // Three run levels of 5 on the base of 10 make 25, although the third had no visual left to
  // show.
  EXPECT_FLOAT_EQ(live->fltPower, 25.f) << "the value keeps growing";
}

TEST_F(UpgradeTest, AModuleWithoutDefaultVisualLevelsUp) {
  BuildPlayer();
  AbstractUpgradeModule* knock = holder->getKnockbackUpgrade();
  // The default visual is taken away before the first frames, so both start-up and level-up have
  // to cope with a null one.
  knock->objDefault = nullptr;
  Tick(2);
  knock->TriggerLevelUp();
  EXPECT_EQ(knock->intCurrentLevel, 1);
  // With an empty visual list, one run level is already enough to count as the maximum.
  EXPECT_TRUE(knock->isMaxLevel());
}

TEST_F(UpgradeTest, DoubleAttackAndDragonRunLevelsMakeTheNextTrySureAndAddChance) {
  SavePermanent("DoubleAttack", 2);
  BuildPlayer();
  Tick(2);
  // Two saved levels of 4 on a starting chance of 10 give 18; the run level below adds the same
  // step again for 22.
  EXPECT_FLOAT_EQ(doubleAttack->fltChance, 18.f);
  EXPECT_FALSE(doubleAttack->isSureChance) << "a permanent level does not make a try sure";
  holder->getDoubleAttackUpgrade()->TriggerLevelUp();
  EXPECT_TRUE(doubleAttack->isSureChance);
  EXPECT_FLOAT_EQ(doubleAttack->fltChance, 22.f);
  holder->getDragonUppercutUpgrade()->TriggerLevelUp();
  EXPECT_TRUE(dragonAttack->isSureChance);
  // Dragon has no saved level, so one run level of 3 on a chance of 6 gives 9.
  EXPECT_FLOAT_EQ(dragonAttack->fltChance, 9.f);
}

TEST_F(UpgradeTest, TheFirstTornadoPowerUpUnlocksItWithItsCoolDownOverButAPermanentLevelDoesNot) {
  SavePermanent("Tornado", 3);
  BuildPlayer();
  Tick(2);
  EXPECT_FALSE(tornadoAttack->canBeActivate);
  // The saved levels still count towards the chance, three steps of 1, even though the skill stays
  // locked until a run level arrives.
  EXPECT_FLOAT_EQ(tornadoAttack->fltChance, 3.f);
  // The timer is moved off zero first, so the zero read afterwards must come from the level-up and
  // not from the starting state.
  tornadoAttack->fltTimer = 4.f;
  holder->getTornadoPunchUpgrade()->TriggerLevelUp();
  EXPECT_TRUE(tornadoAttack->canBeActivate);
  EXPECT_FLOAT_EQ(tornadoAttack->fltTimer, 0.f);
  EXPECT_FLOAT_EQ(tornadoAttack->fltChance, 4.f);
}

TEST_F(UpgradeTest, WheelAndMillionPunchPowerUpsUnlockAndRestartTheirCounts) {
  BuildPlayer();
  Tick(2);
  wheelPunch->fltTimer = 9.f;
  holder->getWheelPunchUpgrade()->TriggerLevelUp();
  EXPECT_TRUE(wheelPunch->canBeActivate);
  EXPECT_FLOAT_EQ(wheelPunch->fltTimer, 0.f);
  EXPECT_FLOAT_EQ(wheelPunch->fltChance, 2.f);
  // A count of 7 stands for progress made before the pickup; the level-up has to clear it as well
  // as unlock the skill.
  millionPunch->intCount = 7;
  holder->getMillionPunchUpgrade()->TriggerLevelUp();
  EXPECT_TRUE(millionPunch->canBeActivate);
  EXPECT_EQ(millionPunch->intCount, 0);
  EXPECT_FLOAT_EQ(millionPunch->fltChance, 2.f);
  // A wheel grant adds one more step of 2 to the chance, from 2 to 4, and stores level 1 because
  // nothing was saved before.
  holder->getMillionPunchUpgrade()->TriggerPermanentUpgrade();
  EXPECT_FLOAT_EQ(millionPunch->fltChance, 4.f);
  EXPECT_EQ(SavedPermanent("Million"), 1);
}

// Modules add their levels without a limit, so code that uses these values must handle extremes:
// 20 plus 17 steps of 5 is 105, and 0.5 less 12 steps of 0.05 is -0.1.
TEST_F(UpgradeTest, TargetsAreNotClampedHere) {
  SavePermanent("CriticalChance", 17);
  SavePermanent("AttackSpeed", 12);
  BuildPlayer();
  Tick(2);
  EXPECT_FLOAT_EQ(live->fltCriticalChance, 105.f) << "past 100 percent";
  EXPECT_NEAR(live->fltAttackDelay, -0.1f, 1e-5f) << "below zero seconds";
}

TEST_F(UpgradeTest, TheHolderFindsItsFightersOwnStatus) {
  BuildPlayer();
  Tick();
  // The player carries a status of the same type, so this makes sure the holder took the one on
  // its own fighter object.
  EXPECT_EQ(holder->status.get(), fighterStatus);
}

}  // namespace
