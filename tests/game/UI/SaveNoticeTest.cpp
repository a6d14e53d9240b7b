// The notice that progress cannot be kept: shown once a run when the store refuses a save, for
// its few seconds, while play goes on.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Script/UI/CaptionModule.h"
#include "Script/UI/SaveNoticeModule.h"
#include "engine/data/Localization.h"
#include "engine/ui/Label.h"
#include "game/GameFixture.h"

namespace {

using Vesk::UI::SaveNoticeModule;

// The tests need a store that refuses saves on demand. RefuseSaves provides it by means of a file
// in the temporary folder, which the destructor takes away again; an empty path means the test
// never asked for it.
class SaveNoticeTest : public gametest::GameTest {
 protected:
  ~SaveNoticeTest() override {
    if (!blocker_.empty()) std::filesystem::remove(blocker_);
  }
  // A store whose folder is a plain file: every save is refused, whoever runs the test.
  void RefuseSaves() {
    // The random number keeps test runs on the same machine from using each other's file.
    blocker_ = std::filesystem::temp_directory_path() / ("rumble-notice-" + std::to_string(std::random_device{}()));
    // The stream is a temporary that closes at the end of the statement, so the file is on disk
    // before the store is opened beneath it.
    std::ofstream(blocker_) << "not a folder";
    engine::SettingsStore::OpenFile((blocker_ / "settings.db").string());
  }
  // The module sits on the parent and the text on a child, so hiding the text does not switch off
  // the module that has to show it later.
  SaveNoticeModule& Notice(const std::string& name) {
    engine::GameObject& go = engine::GameObject::Create(name);
    auto& notice = go.AddComponent<SaveNoticeModule>();
    notice.objNotice = &engine::GameObject::Create(name + " Text", &go.transform());
    notice.objNotice->SetActive(false);
    return notice;
  }

  std::filesystem::path blocker_;
};

// GetGem is the first save after the store was swapped, so the notice has to stay hidden through
// the three frames before it and appear on the frame after it.
TEST_F(SaveNoticeTest, ARefusedSaveShowsTheNoticeForItsSecondsWhilePlayGoesOn) {
  Vesk::GameManager& manager = Playing();
  SaveNoticeModule& notice = Notice("Notice");
  RefuseSaves();
  Tick(3);
  EXPECT_FALSE(notice.objNotice->activeSelf()) << "nothing refused yet";
  manager.GetGem(10);
  Tick();
  EXPECT_TRUE(notice.objNotice->activeSelf());
  // Checks both sides of the end: 0.1 seconds before the time is up the text still shows, and 0.2
  // later, 0.1 past the end, it is gone.
  TickSeconds(notice.fltShowTime - 0.1f);
  EXPECT_TRUE(notice.objNotice->activeSelf());
  TickSeconds(0.2f);
  EXPECT_FALSE(notice.objNotice->activeSelf());
  EXPECT_TRUE(manager.isGamePlay);
  EXPECT_EQ(manager.intGemHave, 10) << "the gems are kept in memory";
}

// The first notice uses up the one showing. The second is a new component that knows nothing of
// it, so the fact has to be remembered outside the notices.
TEST_F(SaveNoticeTest, ItSpeaksOnceARunAcrossScenesAndLaterRefusals) {
  Vesk::GameManager& manager = Playing();
  SaveNoticeModule& first = Notice("First");
  RefuseSaves();
  manager.GetGem(10);
  TickSeconds(first.fltShowTime + 0.1f);
  SaveNoticeModule& next = Notice("Next scene's");  // the manager outlives the scene
  // Two more saves that the store refuses, by different routes, so the silence below does not come
  // from a lack of refusals.
  manager.UseGem(5);
  manager.CompleteLevel();
  TickSeconds(1.f);
  EXPECT_FALSE(first.objNotice->activeSelf());
  EXPECT_FALSE(next.objNotice->activeSelf());
}

// The notice as the HUD has it: a label under the box with its caption in five languages.
class DamagedSaveNoticeTest : public SaveNoticeTest {
 protected:
  void TearDown() override {
    // Taking an error_code keeps remove_all from throwing during teardown if the folder cannot be
    // removed.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  // Opens a store whose file is damaged: it is kept aside and a fresh one starts.
  void OpenDamagedStore() {
    folder_ = std::filesystem::temp_directory_path() / ("rumble-damaged-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
    // Three thousand copies of one letter make a file that exists and has content but cannot be
    // read as a store, which is a different case from a missing or empty one.
    std::ofstream(folder_ / "settings.db") << std::string(3000, 'q');
    ASSERT_TRUE(engine::SettingsStore::OpenFile((folder_ / "settings.db").string()));
    // A path here shows that the damaged file was put aside and not merely overwritten.
    ASSERT_FALSE(engine::SettingsStore::keptAside().empty());
  }
  // Label and caption sit below the box that is hidden, so they come to life when the notice first
  // shows. label_ points to the label made last: after a second call it no longer refers to the
  // first notice.
  SaveNoticeModule& CaptionedNotice() {
    SaveNoticeModule& notice = Notice("Notice");
    auto& text = engine::GameObject::Create("Text", &notice.objNotice->transform());
    label_ = &text.AddComponent<engine::Label>();
    auto& caption = text.AddComponent<Vesk::UI::CaptionModule>();
    caption.en = "Progress cannot be saved on this device";
    caption.fr = "La progression ne peut pas être enregistrée";
    return notice;
  }
  std::filesystem::path folder_;
  engine::Label* label_ = nullptr;
};

// The store is damaged before Playing brings up the manager, as it would be at a real start.
TEST_F(DamagedSaveNoticeTest, AStoreStartedAnewIsToldOnceInThePlayersLanguage) {
  engine::Localization::SetLanguage(engine::SystemLanguage::French);
  OpenDamagedStore();
  Vesk::GameManager& manager = Playing();
  SaveNoticeModule& notice = CaptionedNotice();
  Tick();
  ASSERT_TRUE(notice.objNotice->activeSelf());
  EXPECT_EQ(label_->GetText(), engine::Localization::Get(engine::TextId::SaveKeptAside));
  // Makes sure the text really is French, since the comparison above would also hold if the lookup
  // fell back to English.
  EXPECT_NE(label_->GetText().find("progression"), std::string::npos) << label_->GetText();
  TickSeconds(notice.fltShowTime + 0.1f);
  EXPECT_FALSE(notice.objNotice->activeSelf());
  SaveNoticeModule& next = CaptionedNotice();  // the next scene's HUD
  Tick(3);
  EXPECT_FALSE(next.objNotice->activeSelf()) << "once a run";
  EXPECT_TRUE(manager.isSaveReplacedShown);
}

// Both messages share one label. The first puts its own text in place of the caption, so the later
// refusal has to bring the caption back. It also shows that having told of the replaced store does
// not use up the notice of a refused save.
TEST_F(DamagedSaveNoticeTest, ARefusalAfterwardsShowsTheNoticesOwnCaptionAgain) {
  OpenDamagedStore();
  Vesk::GameManager& manager = Playing();
  SaveNoticeModule& notice = CaptionedNotice();
  Tick();
  TickSeconds(notice.fltShowTime + 0.1f);
  RefuseSaves();
  manager.GetGem(10);
  Tick();
  ASSERT_TRUE(notice.objNotice->activeSelf());
  EXPECT_EQ(label_->GetText(), "Progress cannot be saved on this device");
}

TEST_F(SaveNoticeTest, TheKeptAsideTextIsWrittenInEveryOfferedLanguage) {
  using engine::SystemLanguage;
  // Keeps the texts seen so far, so each language is compared with all those before it. A language
  // that fell back to English would repeat the first entry.
  std::vector<std::string> texts;
  for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German,
                                  SystemLanguage::Italian, SystemLanguage::Spanish}) {
    engine::Localization::SetLanguage(language);
    const std::string text = engine::Localization::Get(engine::TextId::SaveKeptAside);
    EXPECT_NE(text, "SaveKeptAside") << engine::Localization::LanguageCode(language);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), text), texts.end())
        << engine::Localization::LanguageCode(language) << " shows another language's text: " << text;
    texts.push_back(text);
  }
  // Index 0 is English because the loop begins with it.
  EXPECT_EQ(texts[0], "Your saved progress could not be read; it was kept aside and a new save started");
}

// The counterpart to the refusals: the same kinds of save on a store that accepts them must
// neither set the flag nor show the text.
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
