// What one event saves holds together: a completed level's frontier, best rank and reward are one
// save, the reward is paid once, and a store that refuses saves is reported once while play goes on.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "Script/Manager/SaveGuard.h"
#include "game/GameFixture.h"

namespace {

using engine::SettingsStore;

class SaveTest : public gametest::GameTest {};

Vesk::UI::ComboRank Rank(int gems) {
  Vesk::UI::ComboRank r;
  r.name = "A";
  r.totalGemEarned = gems;
  return r;
}

TEST_F(SaveTest, CompletingALevelSavesFrontierBestRankAndRewardTogetherAndPaysItOnce) {
  Vesk::GameManager& m = Playing();
  m.intCurrentLevel = m.intUnlockStage = 3;
  m.NewResultData();
  m.SetBestRank(Rank(30), 2);
  m.GetGem(10);  // a gem pickup during play
  m.CompleteLevel();
  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 0), 4);
  EXPECT_EQ(SettingsStore::GetInt("BEST_RANK_STAGE_3", 0), 2);
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", 0), 40);
  EXPECT_EQ(m.intGemHave, 40);
  EXPECT_TRUE(m.resultData->isRewardPaid);
  m.PayReward();  // the result panel's payment
  EXPECT_EQ(m.intGemHave, 40) << "the reward is paid once";
  EXPECT_EQ(m.resultData->intRewardGem, 30) << "the panel still shows it";
}

TEST_F(SaveTest, TheResultPanelPaysTheRewardWhenNoCompletionDidOnce) {
  Vesk::GameManager& m = Playing();
  m.NewResultData();
  m.SetBestRank(Rank(25), 1);
  m.PayReward();
  m.PayReward();
  EXPECT_EQ(m.intGemHave, 25);
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", 0), 25);
}

TEST_F(SaveTest, ARefusedSaveIsReportedOnceAndPlayGoesOn) {
  // A store whose folder is a plain file cannot be opened, whoever runs the test.
  std::filesystem::path blocker =
      std::filesystem::temp_directory_path() / ("rumble-save-" + std::to_string(std::random_device{}()));
  std::ofstream(blocker) << "not a folder";
  SettingsStore::OpenFile((blocker / "settings.db").string());
  std::vector<std::string> reports;
  auto id = engine::Log::Subscribe([&](const std::string& message, const std::string&, engine::LogType type) {
    if (type == engine::LogType::Error && message.find("Progress cannot be kept") != std::string::npos)
      reports.push_back(message);
  });
  Vesk::GameManager& m = Playing();
  m.GetGem(50);
  m.UseGem(20);
  m.CompleteLevel();
  engine::Log::Unsubscribe(id);
  std::filesystem::remove(blocker);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(m.isSaveRefused);
  EXPECT_TRUE(Vesk::SaveGuard::refused());
  EXPECT_EQ(m.intGemHave, 30) << "play goes on with the values in memory";
  EXPECT_TRUE(m.isGameFinish);
  EXPECT_EQ(m.intCurrentLevel, 2);
}

// Another game on the same store: a child process that waits for `go`, then plays `level` to its
// completion with one rank worth `gems`, and says when it is done by leaving.
pid_t OtherGame(int go, const std::string& store, int level, int gems) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  char byte = 0;
  if (::read(go, &byte, 1) != 1) ::_exit(10);
  if (!SettingsStore::OpenFile(store)) ::_exit(11);
  auto& m = engine::GameObject::Create("OtherManager").AddComponent<Vesk::GameManager>();
  m.Start();
  m.intCurrentLevel = level;
  m.NewResultData();
  m.StartPlay();
  m.SetBestRank(Rank(gems), 1);
  m.CompleteLevel();
  ::_exit(0);
}

TEST_F(SaveTest, TwoGamesOnOneStoreKeepBothGainsAndTheHigherFrontier) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rumble-two-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  const std::string store = (folder / "settings.db").string();
  ASSERT_TRUE(SettingsStore::OpenFile(store));
  SettingsStore::SetInt("PI_Level", 5);
  SettingsStore::SetInt("PI_Gem_Have", 1000);
  SettingsStore::Close();
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t other = OtherGame(pipeEnds[0], store, 5, 75);

  // This game reads the store, then the other one completes level 5 while this one plays level 2.
  ASSERT_TRUE(SettingsStore::OpenFile(store));
  Vesk::GameManager& m = Playing();
  Tick();
  ASSERT_EQ(m.intGemHave, 1000);
  ASSERT_EQ(::write(pipeEnds[1], "g", 1), 1);
  int status = 0;
  ::waitpid(other, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  m.intCurrentLevel = 2;
  m.NewResultData();
  m.GetGem(5);  // a gem pickup
  m.SetBestRank(Rank(100), 1);
  m.CompleteLevel();
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);

  EXPECT_EQ(SettingsStore::GetInt("PI_Level", 0), 6) << "the frontier only rises";
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", 0), 1180) << "1000 + 75 there + 5 + 100 here";
  EXPECT_EQ(m.intGemHave, 1180);
  EXPECT_EQ(SettingsStore::GetInt("BEST_RANK_STAGE_5", 0), 1);
  EXPECT_EQ(SettingsStore::GetInt("BEST_RANK_STAGE_2", 0), 1);
  SettingsStore::Close();
  std::filesystem::remove_all(folder);
}

TEST_F(SaveTest, APaymentTakesFromTheTotalStoredNowAndRefusesWhenItIsShort) {
  Vesk::GameManager& m = Playing();
  Tick();
  m.GetGem(300);
  SettingsStore::SetInt("PI_Gem_Have", 120);  // another game spent most of them meanwhile
  EXPECT_FALSE(m.SpendGem(200));
  EXPECT_EQ(m.intGemHave, 120);
  EXPECT_TRUE(m.SpendGem(100));
  EXPECT_EQ(m.intGemHave, 20);
  EXPECT_EQ(SettingsStore::GetInt("PI_Gem_Have", 0), 20);
}

}  // namespace
