// The notice that progress cannot be kept: shown once a run when the store refuses a save, for
// its few seconds, while play goes on.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Script/UI/SaveNoticeModule.h"
#include "game/GameFixture.h"

namespace {

using Vesk::UI::SaveNoticeModule;

class SaveNoticeTest : public gametest::GameTest {
 protected:
  ~SaveNoticeTest() override {
    if (!blocker_.empty()) std::filesystem::remove(blocker_);
  }
  // A store whose folder is a plain file: every save is refused, whoever runs the test.
  void RefuseSaves() {
    blocker_ = std::filesystem::temp_directory_path() / ("rumble-notice-" + std::to_string(std::random_device{}()));
    std::ofstream(blocker_) << "not a folder";
    engine::SettingsStore::OpenFile((blocker_ / "settings.db").string());
  }
  SaveNoticeModule& Notice(const std::string& name) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& notice = go.AddComponent<SaveNoticeModule>();
    notice.objNotice = &engine::GameObject::Create(name + " Text", &go.transform());
    notice.objNotice->SetActive(false);
    return notice;
  }

  std::filesystem::path blocker_;
};

TEST_F(SaveNoticeTest, ARefusedSaveShowsTheNoticeForItsSecondsWhilePlayGoesOn) {
  Vesk::GameManager& manager = Playing();
  SaveNoticeModule& notice = Notice("Notice");
  RefuseSaves();
  Tick(3);
  EXPECT_FALSE(notice.objNotice->activeSelf()) << "nothing refused yet";
  manager.GetGem(10);
  Tick();
  EXPECT_TRUE(notice.objNotice->activeSelf());
  TickSeconds(notice.fltShowTime - 0.1f);
  EXPECT_TRUE(notice.objNotice->activeSelf());
  TickSeconds(0.2f);
  EXPECT_FALSE(notice.objNotice->activeSelf());
  EXPECT_TRUE(manager.isGamePlay);
  EXPECT_EQ(manager.intGemHave, 10) << "the gems are kept in memory";
}

TEST_F(SaveNoticeTest, ItSpeaksOnceARunAcrossScenesAndLaterRefusals) {
  Vesk::GameManager& manager = Playing();
  SaveNoticeModule& first = Notice("First");
  RefuseSaves();
  manager.GetGem(10);
  TickSeconds(first.fltShowTime + 0.1f);
  SaveNoticeModule& next = Notice("Next scene's");  // the manager outlives the scene
  manager.UseGem(5);
  manager.CompleteLevel();
  TickSeconds(1.f);
  EXPECT_FALSE(first.objNotice->activeSelf());
  EXPECT_FALSE(next.objNotice->activeSelf());
}

TEST_F(SaveNoticeTest, SavesThatAreKeptShowNothing) {
  Vesk::GameManager& manager = Playing();
  SaveNoticeModule& notice = Notice("Notice");
  manager.GetGem(10);
  manager.CompleteLevel();
  TickSeconds(1.f);
  EXPECT_FALSE(manager.isSaveRefused);
  EXPECT_FALSE(notice.objNotice->activeSelf());
}

}  // namespace
