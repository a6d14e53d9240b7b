// What one event saves holds together: a completed level's frontier, best rank and reward are one
// save, the reward is paid once, and a store that refuses saves is reported once while play goes on.
#include <filesystem>
#include <fstream>
#include <random>

#include "game/GameFixture.h"
#include "Script/Manager/SaveGuard.h"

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

}  // namespace
