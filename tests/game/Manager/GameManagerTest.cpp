/*
 * Drives a GameManager through level completion, ranks, gems, play switches and scene changes, and
 * compares its public fields with the values in the settings store. Most cases seed keys such as
 * PI_Level, PI_Gem_Have or BEST_RANK_STAGE_n, take the manager from the fixture and call its
 * operations directly. Ranks and their gems gather in resultData and reach the store with
 * CompleteLevel, so NewResultData, SetBestRank and CompleteLevel have to come in that order. The
 * second fixture writes scene files to disk; a switch the manager asks for is visible after the
 * next tick.
 */
#include <climits>
#include <string>
#include <vector>

#include "Script/Manager/LevelManager.h"
#include "engine/core/Scene.h"
#include "engine/core/TempContent.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "game/GameFixture.h"

using engine::SettingsStore;
using Vesk::GameManager;

namespace {

class GameManagerTest : public gametest::GameTest {};

TEST_F(GameManagerTest, FreshInstallStartsAtLevelOneWithNoGems) {
  GameManager& m = Manager();
  Tick();
  EXPECT_EQ(m.intUnlockStage, 1);
  EXPECT_EQ(m.intCurrentLevel, 1);
  EXPECT_EQ(m.intGemHave, 0);
  // -1 stands for the stage at the frontier and -2 for one beyond it, so neither can be mistaken
  // for a stored rank.
  EXPECT_EQ(m.GetStageRank(1), -1);
  EXPECT_EQ(m.GetStageRank(2), -2);
}

TEST_F(GameManagerTest, ReadsSavedProgressAtCreationAndGemsOnFirstFrame) {
  // The keys have to be written before Manager() creates the component, because the level is read
  // at that moment.
  SettingsStore::SetInt("PI_Level", 7);
  SettingsStore::SetInt("PI_Gem_Have", 250);
  GameManager& m = Manager();
  EXPECT_EQ(m.intUnlockStage, 7);
  EXPECT_EQ(m.intCurrentLevel, 7);
  // The total is loaded during the first frame, so the field still holds 0 here although 250 is
  // stored.
  EXPECT_EQ(m.intGemHave, 0);
  Tick();
  EXPECT_EQ(m.intGemHave, 250);
}

// One completion: the level played, the frontier and the last level before the call, then the
// level and frontier expected after it.
struct CompleteCase {
  int current, unlocked, maxLevel;
  int wantCurrent, wantUnlocked;
};

TEST_F(GameManagerTest, CompleteLevelAdvancesWrapsAndSavesTheFrontier) {
  const std::vector<CompleteCase> cases = {
      {5, 9, 28, 6, 9},     // below the frontier: the frontier stays
      {9, 9, 28, 10, 10},   // at the frontier: it moves on
      {28, 28, 28, 1, 28},  // the last level wraps to 1 and keeps the frontier
      {3, 3, 3, 1, 3},      // a shorter game wraps the same way
  };
  GameManager& m = Manager();
  // One manager serves all rows, so a row has to overwrite everything it depends on. A stored
  // frontier never drops on completion, so the 28 left by the third row would otherwise spoil the
  // fourth, which expects 3.
  for (const CompleteCase& c : cases) {
    SettingsStore::SetInt("PI_Level", c.unlocked);  // each case is a store of its own
    m.intCurrentLevel = c.current;
    m.intUnlockStage = c.unlocked;
    m.intMaxLevel = c.maxLevel;
    m.StartPlay();
    m.CompleteLevel();
    EXPECT_FALSE(m.isGamePlay);
    EXPECT_TRUE(m.isGameFinish);
    EXPECT_EQ(m.intCurrentLevel, c.wantCurrent) << "completing " << c.current;
    EXPECT_EQ(m.intUnlockStage, c.wantUnlocked) << "completing " << c.current;
    // The default of -1 makes a missing key fail, since no row expects a negative frontier.
    EXPECT_EQ(SettingsStore::GetInt("PI_Level", -1), c.wantUnlocked) << "completing " << c.current;
  }
}

TEST_F(GameManagerTest, StageRankTellsFrontierLockedAndStoredBest) {
  GameManager& m = Manager();
  m.intUnlockStage = 5;
  SettingsStore::SetInt("BEST_RANK_STAGE_2", 4);
  EXPECT_EQ(m.GetStageRank(2), 4);
  EXPECT_EQ(m.GetStageRank(3), 0);  // played, never ranked
  EXPECT_EQ(m.GetStageRank(5), -1);
  EXPECT_EQ(m.GetStageRank(6), -2);
}

// Fills in just the name that the result shows and the gems that SetBestRank adds to the reward.
// The number that orders the ranks is passed to SetBestRank separately.
Vesk::UI::ComboRank Rank(const std::string& name, int gems) {
  Vesk::UI::ComboRank r;
  r.name = name;
  r.totalGemEarned = gems;
  return r;
}

TEST_F(GameManagerTest, BestRankPaysOnlyRanksAboveTheStoredBestOncePerLevel) {
  GameManager& m = Manager();
  m.intCurrentLevel = 4;
  SettingsStore::SetInt("BEST_RANK_STAGE_4", 1);
  m.NewResultData();
  m.SetBestRank(Rank("C", 10), 1);
  m.SetBestRank(Rank("B", 20), 2);
  m.SetBestRank(Rank("A", 40), 3);
  // The stored best is 1, so rank 1 adds nothing, while ranks 2 and 3 add 20 and 40.
  EXPECT_EQ(m.resultData->intRewardGem, 60);
  EXPECT_EQ(SettingsStore::GetInt("BEST_RANK_STAGE_4", 0), 1) << "a rank climbed in a fight waits for the completion";
  ASSERT_TRUE(m.resultData->comboSetting.has_value());
  EXPECT_EQ(m.resultData->comboSetting->name, "A");
  m.StartPlay();
  m.CompleteLevel();
  EXPECT_EQ(SettingsStore::GetInt("BEST_RANK_STAGE_4", 0), 3);
  EXPECT_EQ(m.intGemHave, 60);

  // Completion moved the current level on. The best rank is looked up by current level, so it has
  // to be set back to 4 to meet the rank 3 just stored.
  m.intCurrentLevel = 4;
  m.NewResultData();  // a second attempt at the same level
  EXPECT_FALSE(m.resultData->comboSetting.has_value());
  m.SetBestRank(Rank("A", 40), 3);
  // Rank 3 no longer beats the stored 3, so it pays nothing, yet it is still recorded for the
  // result to show.
  EXPECT_EQ(m.resultData->intRewardGem, 0);
  ASSERT_TRUE(m.resultData->comboSetting.has_value());
  EXPECT_EQ(m.resultData->comboSetting->name, "A");
  EXPECT_EQ(SettingsStore::GetInt("BEST_RANK_STAGE_4", 0), 3);
}

TEST_F(GameManagerTest, FirstRankOfANeverRankedLevelIsPaid) {
  GameManager& m = Manager();
  m.intCurrentLevel = 2;
  m.NewResultData();
  m.SetBestRank(Rank("D", 5), 1);
  EXPECT_EQ(m.resultData->intRewardGem, 5);
  m.StartPlay();
  m.CompleteLevel();
  // The default of -7 matches neither a rank nor a gem total expected here, so a pass shows that
  // the key was written.
  EXPECT_EQ(SettingsStore::GetInt("BEST_RANK_STAGE_2", -7), 1);
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", -7), 5);
}

TEST_F(GameManagerTest, AnAttemptLeftBeforeItsCompletionKeepsNeitherTheRankNorItsGems) {
  GameManager& m = Manager();
  Tick();
  m.intCurrentLevel = 1;
  m.NewResultData();
  m.SetBestRank(Rank("C", 15), 1);
  m.SetBestRank(Rank("B", 150), 2);
  EXPECT_FALSE(SettingsStore::HasKey("BEST_RANK_STAGE_1")) << "nothing is written during the fight";
  m.NewResultData();  // the attempt ends without a completion (the app was closed, the level restarted)
  m.SetBestRank(Rank("C", 15), 1);
  m.SetBestRank(Rank("B", 150), 2);
  m.StartPlay();
  m.CompleteLevel();
  // The store still has no rank for this level, so both ranks pay again: 15 + 150 = 165. Had the
  // abandoned attempt saved rank 2, the replay would earn nothing.
  EXPECT_EQ(SettingsStore::GetInt("BEST_RANK_STAGE_1", -1), 2);
  EXPECT_EQ(m.intGemHave, 165) << "the replay still earns what the first try never saved";
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", -1), 165);
}

// One change to a gem total. A row sets either gain or price, and the 0 in the other skips that
// call.
struct GemCase {
  const char* name;
  int stored;
  int gain;   // GetGem, when not 0
  int price;  // UseGem, when not 0
  int want;
};

TEST_F(GameManagerTest, GemTotalsSaturateAndNeverTurnNegative) {
  // INT_MAX - 5 + 10 does not fit an int, so the total stops at INT_MAX. A negative start counts
  // as 0: -40 with a gain of 10 ends at 10, not at -30.
  const std::vector<GemCase> cases = {
      {"a gain at the largest total", INT_MAX, 128, 0, INT_MAX},
      {"a gain that would overflow", INT_MAX - 5, 10, 0, INT_MAX},
      {"an ordinary gain", 100, 25, 0, 125},
      {"a loss below zero", 10, -50, 0, 0},
      {"a negative total read back", -40, 10, 0, 10},
      {"a price paid from a negative total", -40, 0, 30, 0},
      {"a price paid in full", 300, 0, 300, 0},
  };
  for (const GemCase& c : cases) {
    // Store and field get the same start value, so the outcome does not depend on which of them
    // the operation reads.
    SettingsStore::SetInt("PI_Gem_Have", c.stored);
    GameManager& m = Manager();
    m.intGemHave = c.stored;
    if (c.gain) m.GetGem(c.gain);
    if (c.price) m.UseGem(c.price);
    EXPECT_EQ(m.intGemHave, c.want) << c.name;
    EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", -1), c.want) << c.name;
  }
}

TEST_F(GameManagerTest, ARankRewardAtTheLargestTotalSaturates) {
  SettingsStore::SetInt("PI_Gem_Have", INT_MAX - 1);
  GameManager& m = Playing();
  Tick();
  m.NewResultData();
  m.SetBestRank(Rank("A", 300), 1);
  // The reward of 300 meets a total of INT_MAX - 1, where just one more gem fits.
  m.CompleteLevel();
  EXPECT_EQ(m.intGemHave, INT_MAX);
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", -1), INT_MAX);
}

TEST_F(GameManagerTest, RecordsWithoutALevelManagerStartAFreshResult) {
  GameManager& m = Manager();
  ASSERT_FALSE(m.resultData.has_value());
  m.SetBestCombo(4);
  ASSERT_TRUE(m.resultData.has_value());
  EXPECT_EQ(m.resultData->intBestCombo, 4);
  // Later records join the result that SetBestCombo created; if they began a new one, the combo of
  // 4 would be lost.
  m.SetBestRank(Rank("D", 5), 1);
  m.AddListPowerUp("Evasion");
  EXPECT_EQ(m.resultData->intBestCombo, 4);
  EXPECT_EQ(m.resultData->intRewardGem, 5);
  EXPECT_EQ(m.resultData->listStrSmallIcon.size(), 1u);
}

TEST_F(GameManagerTest, PowerUpsTakenAgainCountOnTheirFirstEntry) {
  GameManager& m = Manager();
  m.NewResultData();
  for (const char* name : {"AttackUp", "Evasion", "AttackUp", "AttackUp"}) m.AddListPowerUp(name);
  // The two lists share their index: AttackUp keeps position 0 with a count of 3, Evasion position
  // 1 with a count of 1.
  EXPECT_EQ(m.resultData->listStrSmallIcon, (std::vector<std::string>{"AttackUp", "Evasion"}));
  EXPECT_EQ(m.resultData->listIntLevelIcon, (std::vector<int>{3, 1}));
}

TEST_F(GameManagerTest, ReviewGateOpensEverySixthAsk) {
  GameManager& m = Manager();
  std::vector<int> opened;
  // Twelve asks cover two rounds, which shows that the count goes on after the gate has opened
  // once.
  for (int ask = 1; ask <= 12; ++ask)
    if (m.CanShowReview()) opened.push_back(ask);
  EXPECT_EQ(opened, (std::vector<int>{6, 12}));
}

TEST_F(GameManagerTest, GemsAreSavedAfterEverySpendOrGain) {
  GameManager& m = Manager();
  Tick();
  m.GetGem(120);
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", -1), 120);
  EXPECT_TRUE(m.CanContinueUseGem());
  m.UseGem(100);
  EXPECT_EQ(m.intGemHave, 20);
  EXPECT_FALSE(m.CanContinueUseGem());
  m.UseGem(50);  // too few: nothing is spent, the total is saved anyway
  EXPECT_EQ(m.intGemHave, 20);
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", -1), 20);
  m.UseGem(-30);  // a negative price hands out nothing
  EXPECT_EQ(m.intGemHave, 20);
}

TEST_F(GameManagerTest, PlaySwitchesFollowTheOperations) {
  GameManager& m = Manager();
  // A leftover time makes the reset by StartPlay visible.
  m.floatStageDuration = 9.f;
  m.StartPlay();
  EXPECT_TRUE(m.isGamePlay);
  EXPECT_FALSE(m.isGameFinish);
  EXPECT_EQ(m.floatStageDuration, 0.f);
  m.LoseGame();
  EXPECT_FALSE(m.isGamePlay);
  m.ContinueGame();
  EXPECT_TRUE(m.isGamePlay);
  m.SetGameStatus(false);
  EXPECT_FALSE(m.isGamePlay);
  m.LevelFinish();
  EXPECT_FALSE(m.isGamePlay);
  EXPECT_TRUE(m.isGameFinish);
}

TEST_F(GameManagerTest, StageClockRunsOnlyWhilePlaying) {
  GameManager& m = Manager();
  Tick(30);
  EXPECT_EQ(m.floatStageDuration, 0.f);
  m.StartPlay();
  Tick(60);
  // Sixty frames of 1/60 s make one second; the tolerance is a little more than one frame.
  EXPECT_NEAR(m.floatStageDuration, 1.f, 0.02f);
  m.SetGameStatus(false);
  Tick(60);
  EXPECT_NEAR(m.floatStageDuration, 1.f, 0.02f);
}

TEST_F(GameManagerTest, ALaterManagerRemovesItselfAndTheFirstKeepsItsState) {
  GameManager& first = Manager();
  first.GetGem(40);
  auto& second = engine::GameObject::Create("GameManager (2)").AddComponent<GameManager>();
  EXPECT_EQ(GameManager::instance.get(), &first);
  // The Ref turns false once the object is destroyed, so it can be tested after the tick that
  // removes the second manager.
  engine::Ref<engine::GameObject> secondObject = &second.gameObject();
  Tick();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(GameManager::instance.get(), &first);
  EXPECT_EQ(first.intGemHave, 40);
}

// Level scenes on disk, so that scene switches really happen.
class GameManagerSceneTest : public gametest::GameTest {
 protected:
  static engine::RuntimeOptions Options(const coretest::TempContent& content) {
    engine::RuntimeOptions o;
    o.contentDir = content.dir();
    return o;
  }
  // Title takes build index 0, so level n sits at index n.
  GameManagerSceneTest() : gametest::GameTest(Options(content_)) {
    std::vector<std::string> build = {"Title"};
    content_.Scene("Title", R"({"objects": []})");
    for (int level = 1; level <= 3; ++level) {
      std::string name = "Level " + std::to_string(level);
      content_.Scene(name, R"({"objects": []})");
      build.push_back(name);
    }
    content_.Scene("Arena", R"({"objects": []})");
    // The number is far above INT_MAX, so it cannot be held as a level.
    content_.Scene("Level 99999999999", R"({"objects": []})");
    build.push_back("Level 99999999999");
    content_.Scene("Credits", R"({"objects": []})");
    // Arena must not be the last entry: UpdateCurrentLevel reports a scene without digits as an
    // error, but passes over the last scene silently.
    build.push_back("Arena");
    build.push_back("Credits");
    rt_.sceneManager().SetBuildList(build);
  }
  std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
  // LoadNow switches at once and returns an empty string on success. A failed ASSERT_EQ leaves
  // only this helper, so the calling test is marked as failed but runs on.
  void Load(const std::string& name) { ASSERT_EQ(rt_.sceneManager().LoadNow(name), ""); }

  // Static because the base constructor needs its folder before any ordinary member of this class
  // exists. The tests of this fixture share it.
  static inline coretest::TempContent content_;
};

TEST_F(GameManagerSceneTest, LevelNumberComesFromTheSceneName) {
  GameManager& m = Manager();
  Load("Level 3");
  m.UpdateCurrentLevel();
  EXPECT_EQ(m.intCurrentLevel, 3);
}

TEST_F(GameManagerSceneTest, ASceneWithoutDigitsKeepsTheLevelAndLogsAnError) {
  GameManager& m = Manager();
  m.intCurrentLevel = 2;
  Load("Arena");
  // Earlier errors may already be counted, so the test looks at the difference.
  int errors = engine::Log::errorCount();
  m.UpdateCurrentLevel();
  EXPECT_EQ(m.intCurrentLevel, 2);
  EXPECT_EQ(engine::Log::errorCount(), errors + 1);
}

TEST_F(GameManagerSceneTest, ALevelNumberTooLargeKeepsTheLevelAndLogsAnError) {
  GameManager& m = Manager();
  m.intCurrentLevel = 2;
  Load("Level 99999999999");
  int errors = engine::Log::errorCount();
  m.UpdateCurrentLevel();
  EXPECT_EQ(m.intCurrentLevel, 2);
  EXPECT_EQ(engine::Log::errorCount(), errors + 1);
}

TEST_F(GameManagerSceneTest, TheLastSceneOfTheBuildListNeverSetsTheLevel) {
  GameManager& m = Manager();
  m.intCurrentLevel = 2;
  // Credits has no digits either, but as the last build entry it is skipped without an error.
  Load("Credits");
  int errors = engine::Log::errorCount();
  m.UpdateCurrentLevel();
  EXPECT_EQ(m.intCurrentLevel, 2);
  EXPECT_EQ(engine::Log::errorCount(), errors);
}

TEST_F(GameManagerSceneTest, ManagerSurvivesSceneChangesAndOpensLevelsByNumber) {
  GameManager& m = Manager();
  engine::Ref<GameManager> kept = &m;
  m.isGameFinish = true;
  m.OpenLevel(2);
  EXPECT_FALSE(m.isGameFinish);
  // OpenLevel only requests the scene; the switch happens in this tick.
  Tick();
  EXPECT_EQ(Active(), "Level 2");
  EXPECT_TRUE(kept);
}

TEST_F(GameManagerSceneTest, RetryFromTheResultOfTheLastLevelReplaysTheLastLevel) {
  GameManager& m = Manager();
  m.intMaxLevel = 3;
  m.intCurrentLevel = 3;
  m.CompleteLevel();
  EXPECT_EQ(m.intCurrentLevel, 1);
  // After the wrap the current level is 1, and one step back would give 0, which is no level. The
  // retry has to go to intMaxLevel, here 3.
  m.RestartStageFromResult();
  Tick();
  EXPECT_EQ(m.intCurrentLevel, 3);
  EXPECT_EQ(Active(), "Level 3");
}

TEST_F(GameManagerSceneTest, RetryAndNextFromAnOrdinaryResult) {
  GameManager& m = Manager();
  m.intCurrentLevel = 1;
  m.CompleteLevel();
  // Completion already moved the current level from 1 to 2, so NextLevel opens it without adding
  // one, and the retry below steps back to 1.
  m.NextLevel();
  Tick();
  EXPECT_EQ(Active(), "Level 2");
  m.RestartStageFromResult();
  Tick();
  EXPECT_EQ(Active(), "Level 1");
  EXPECT_EQ(m.intCurrentLevel, 1);
}

TEST_F(GameManagerSceneTest, RestartLevelReloadsTheActiveScene) {
  GameManager& m = Manager();
  Load("Level 2");
  // The scene has the same name before and after, so only the loss of this object proves a reload.
  auto& marker = engine::GameObject::Create("marker");
  engine::Ref<engine::GameObject> ref = &marker;
  m.RestartLevel();
  Tick();
  EXPECT_EQ(Active(), "Level 2");
  EXPECT_FALSE(ref);
}

TEST_F(GameManagerSceneTest, LevelManagerHandsAFreshRecordAndTheSceneLevelAndCountsRooms) {
  GameManager& m = Manager();
  m.NewResultData();
  // A leftover reward shows whether the LevelManager really replaces the record.
  m.resultData->intRewardGem = 30;
  Load("Level 2");
  // Created after the load, since loading a scene destroys the objects of the one before.
  auto& level = engine::GameObject::Create("LevelManager").AddComponent<Vesk::Gameplay::LevelManager>();
  EXPECT_EQ(Vesk::Gameplay::LevelManager::instance.get(), &level);
  Tick();
  EXPECT_EQ(m.intCurrentLevel, 2);
  ASSERT_TRUE(m.resultData.has_value());
  EXPECT_EQ(m.resultData->intRewardGem, 0);
  EXPECT_EQ(level.intSubStage, 0);
  level.UpdateStage();
  level.UpdateStage();
  EXPECT_EQ(level.intSubStage, 2);
}

}  // namespace
