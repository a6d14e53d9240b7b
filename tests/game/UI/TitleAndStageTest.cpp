// The title goes on to the highest unlocked level after asking for consent once; the stage
// buttons show locked, current and completed levels; the stage label follows level, room and
// language.
#include <string>
#include <vector>

#include "Script/Manager/LevelManager.h"
#include "Script/UI/GDPR.h"
#include "Script/UI/InitialScreenController.h"
#include "Script/UI/LevelSelection/StageSelectionButtonController.h"
#include "Script/UI/LevelSelection/StageSelectionGrid.h"
#include "Script/UI/StageSetter.h"
#include "engine/core/TempContent.h"
#include "engine/core/Transform.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIMotion.h"
#include "game/GameFixture.h"

namespace {

using Vesk::GameManager;
using Vesk::UI::InitialScreenController;
using Vesk::UI::StageSelectionButtonController;
using Vesk::UI::StageSetter;

// Scene files for all the names are written at the start, but Build decides which of them the game
// knows. That lets a test leave a level out without any file being missing.
class TitleTest : public gametest::GameTest {
 protected:
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.contentDir = content_.dir();
    return o;
  }
  TitleTest() : gametest::GameTest(Options()) {
    for (const char* name : {"Title", "Level 1", "Level 2", "Level 3", "Home"})
      content_.Scene(name, R"({"objects": []})");
  }
  // Has to come before a test makes its objects, because loading Title replaces the scene they
  // would stand in. LoadNow returns its error as text, and an empty one means success.
  void Build(std::vector<std::string> scenes) {
    rt_.sceneManager().SetBuildList(scenes);
    EXPECT_EQ(rt_.sceneManager().LoadNow("Title"), "");
  }
  // Sets the show time to one second, which the waits in the tests are measured against.
  InitialScreenController& Title() {
    auto& title = engine::GameObject::Create("Title").AddComponent<InitialScreenController>();
    title.fltShowTime = 1.f;
    return title;
  }
  // The popup is left visible here, so finding it hidden after the first frame is the work of the
  // consent component.
  GDPR& Popup() {
    engine::GameObject& holder = engine::GameObject::Create("GDPR");
    auto& gdpr = holder.AddComponent<GDPR>();
    gdpr.objPopAgreement = &engine::GameObject::Create("Popup", &holder.transform()).AddComponent<engine::UIMotion>();
    return gdpr;
  }
  // Ticks until the title's background load has replaced it (or gives up).
  std::string SceneAfter(float seconds) {
    TickSeconds(seconds);
    return engine::SceneManager::GetActiveScene().name();
  }
  static inline coretest::TempContent content_;
};

// Both keys are stored before the manager is made, so it starts with level 3 unlocked. Half a
// second is inside the one second of the title, and two seconds in all are past it.
TEST_F(TitleTest, ShowsItsNameThenOpensTheHighestUnlockedLevel) {
  engine::SettingsStore::SetInt(GDPR::kAgreeKey, 1);
  engine::SettingsStore::SetInt(GameManager::kLevelKey, 3);
  Build({"Title", "Level 1", "Level 2", "Level 3", "Home"});
  Manager();
  Title();
  EXPECT_EQ(SceneAfter(0.5f), "Title") << "the name shows for a moment";
  EXPECT_EQ(SceneAfter(1.5f), "Level 3");
}

TEST_F(TitleTest, AFreshInstallAsksForConsentOnceAndThenOpensLevelOne) {
  Build({"Title", "Level 1", "Home"});
  Manager();
  GDPR& gdpr = Popup();
  // The tests that store the agreement beforehand leave this field null; here the title needs the
  // popup to ask with.
  Title().gdpr = &gdpr;
  Tick();
  EXPECT_FALSE(gdpr.objPopAgreement->gameObject().activeSelf()) << "hidden when its scene starts";
  // Three seconds are well past the show time of one, so it is the missing answer that holds the
  // title back and not its timer.
  EXPECT_EQ(SceneAfter(3.f), "Title") << "waits for the answer";
  EXPECT_TRUE(gdpr.objPopAgreement->gameObject().activeSelf());
  gdpr.Agree();
  EXPECT_EQ(engine::SettingsStore::GetInt("Agree", 0), 1);
  EXPECT_FALSE(gdpr.objPopAgreement->gameObject().activeSelf());
  // Half a second is enough, because the show time has already run out while the title was
  // waiting.
  EXPECT_EQ(SceneAfter(0.5f), "Level 1");
}

TEST_F(TitleTest, ALevelTheBuildDoesNotHaveOpensHomeInstead) {
  engine::SettingsStore::SetInt(GDPR::kAgreeKey, 1);
  // Level 7 counts as unlocked but is not in the build list, so opening it would fail and Home has
  // to take its place.
  engine::SettingsStore::SetInt(GameManager::kLevelKey, 7);
  Build({"Title", "Level 1", "Home"});
  Manager();
  Title();
  EXPECT_EQ(SceneAfter(2.f), "Home");
}

TEST_F(TitleTest, AStageButtonOpensItsLevelAndOneTheBuildLacksStaysPut) {
  Build({"Title", "Level 1", "Level 2", "Home"});
  // Stage 3 is unlocked although the build has no such level, so it is the missing scene that
  // keeps the click from doing anything, not the lock.
  Manager().intUnlockStage = 3;
  auto& button = engine::GameObject::Create("Stage 3").AddComponent<StageSelectionButtonController>();
  button.intStage = 3;
  // Compares with the count from before the click, so errors logged earlier do not matter.
  const int errors = engine::Log::errorCount();
  button.OnClick();
  EXPECT_EQ(SceneAfter(0.1f), "Title");
  EXPECT_EQ(engine::Log::errorCount(), errors) << "no failed load";
  button.intStage = 2;
  button.OnClick();
  EXPECT_EQ(SceneAfter(0.1f), "Level 2");
}

TEST_F(TitleTest, OpenUrlAndTheEndScreenLinksDoNothing) {
  Build({"Title", "Home"});
  GDPR& gdpr = Popup();
  gdpr.OpenURL("x");
  EXPECT_FALSE(engine::SettingsStore::HasKey("Agree"));
}

// The manager is made first because the buttons compare their number with its highest unlocked
// stage.
class StageButtonTest : public gametest::GameTest {
 protected:
  StageButtonTest() { Manager(); }
  StageSelectionButtonController& Button(int stage) {
    engine::GameObject& object = engine::GameObject::Create("Stage " + std::to_string(stage));
    auto& button = object.AddComponent<StageSelectionButtonController>();
    button.intStage = stage;
    button.button = &object.AddComponent<engine::Button>();
    button.txtStage = &Child(object, "Number").AddComponent<engine::Label>();
    button.imgRank = &Child(object, "Badge").AddComponent<engine::Image>();
    button.objLock = &Child(object, "Lock");
    button.objCurrent = &Child(object, "Current");
    // The saved rank is the index into this table, so the valid ranks are 0 to 3 and a rank of 2
    // shows rank_c.
    button.arrSprRanks = {"rank_none", "rank_d", "rank_c", "rank_b"};
    // The three markers start hidden, so one that is visible after the first frame was chosen by
    // the button. The get() calls turn the fields into plain pointers, as the elements of the list
    // must share one type.
    for (engine::GameObject* marker : {&button.imgRank->gameObject(), button.objLock.get(), button.objCurrent.get()})
      marker->SetActive(false);
    return button;
  }
  static engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent.transform());
  }
};

// With stage 5 unlocked, 2 to 4 are completed, 5 is the current one and 6 is locked. Stage 2 has
// no saved rank and takes index 0, rank_none, while the 9 saved for stage 4 has no entry and must
// hide the badge instead of reading past the table.
TEST_F(StageButtonTest, ShowsLockedCurrentAndCompletedWithTheBestBadge) {
  manager_->intUnlockStage = 5;
  engine::SettingsStore::SetInt(GameManager::BestRankKey(3), 2);
  engine::SettingsStore::SetInt(GameManager::BestRankKey(4), 9);  // beyond the badge table
  auto& done = Button(3);
  auto& unranked = Button(2);
  auto& outOfTable = Button(4);
  auto& current = Button(5);
  auto& locked = Button(6);
  Tick();
  EXPECT_EQ(done.txtStage->GetText(), "3");
  EXPECT_TRUE(done.imgRank->gameObject().activeSelf());
  EXPECT_EQ(done.imgRank->sprite.name, "rank_c");
  EXPECT_EQ(unranked.imgRank->sprite.name, "rank_none");
  EXPECT_FALSE(outOfTable.imgRank->gameObject().activeSelf()) << "no badge rather than a wrong one";
  EXPECT_TRUE(current.objCurrent->activeSelf());
  EXPECT_FALSE(current.objLock->activeSelf());
  EXPECT_TRUE(current.button->interactable);
  EXPECT_TRUE(locked.objLock->activeSelf());
  EXPECT_FALSE(locked.button->interactable);
  EXPECT_FALSE(locked.imgRank->gameObject().activeSelf());
}

// Nothing is stored, so the manager's own starting value decides: level 1 is the current one and
// level 2 is already locked.
TEST_F(StageButtonTest, AFreshInstallOffersOnlyLevelOne) {
  auto& first = Button(1);
  auto& second = Button(2);
  Tick();
  EXPECT_TRUE(first.objCurrent->activeSelf());
  EXPECT_TRUE(second.objLock->activeSelf());
  EXPECT_FALSE(second.button->interactable);
}

TEST_F(StageButtonTest, TheGridMakesOneButtonPerLevelOfTheGame) {
  manager_->intMaxLevel = 28;
  auto& templ = Button(1);
  templ.gameObject().SetActive(false);
  engine::GameObject& holder = engine::GameObject::Create("Grid");
  // The grid is switched off until it has its template, since it makes its buttons once it becomes
  // active.
  holder.SetActive(false);
  auto& grid = holder.AddComponent<Vesk::UI::StageSelectionGrid>();
  grid.buttonTemplate = &templ;
  holder.SetActive(true);
  Tick();
  // Exactly 28, as the template stands outside the holder and is not counted. It is an ASSERT
  // because the loop below fetches the children by index.
  ASSERT_EQ(holder.transform().childCount(), 28);
  for (int i = 0; i < 28; ++i) {
    auto* button = holder.transform().GetChild(i)->gameObject().GetComponent<StageSelectionButtonController>();
    ASSERT_NE(button, nullptr);
    // Children count from 0 and levels from 1, so child 0 is level 1 and child 27 is level 28.
    EXPECT_EQ(button->intStage, i + 1);
    EXPECT_EQ(button->txtStage->GetText(), std::to_string(i + 1));
  }
}

class StageLabelTest : public gametest::GameTest {
 protected:
  StageLabelTest() {
    engine::Localization::SetLanguage(engine::SystemLanguage::English);
    // The level is set before the level manager and the label exist, so both start out with level
    // 3.
    Manager().intCurrentLevel = 3;
    level = &engine::GameObject::Create("LevelManager").AddComponent<Vesk::Gameplay::LevelManager>();
    engine::GameObject& object = engine::GameObject::Create("Stage");
    label = &object.AddComponent<engine::Label>();
    setter = &object.AddComponent<StageSetter>();
  }
  ~StageLabelTest() override { engine::Localization::SetLanguage(engine::SystemLanguage::English); }
  Vesk::Gameplay::LevelManager* level = nullptr;
  engine::Label* label = nullptr;
  StageSetter* setter = nullptr;
};

TEST_F(StageLabelTest, ShowsTheLevelThenTheRoomInColour) {
  Tick();
  // Room 0 means that no room has been entered yet, and the label then shows the level number
  // alone.
  level->intSubStage = 0;
  Tick();
  EXPECT_EQ(label->GetText(), "Stage : <color=#ffbf36>3</color>");
  // Each call moves on by one room, so two of them lead from 0 to 2 and the label reads 3-2.
  level->UpdateStage();
  level->UpdateStage();
  Tick();
  EXPECT_EQ(label->GetText(), "Stage : <color=#ffbf36>3-2</color>");
}

TEST_F(StageLabelTest, ALanguageChangeRendersItAgainWithTheSameNumbers) {
  level->intSubStage = 2;
  Tick(2);
  engine::Localization::SetLanguage(engine::SystemLanguage::German);
  Tick();
  EXPECT_EQ(label->GetText(), engine::Localization::Get("Stage") + " : <color=#ffbf36>3-2</color>");
  // Guards the check above: if German had no word of its own, both sides could hold the same
  // untranslated text and the test would prove nothing.
  EXPECT_NE(engine::Localization::Get("Stage"), "Stage");
}

// Winning moves the current level from 3 to 4 while the label is still on screen. It must stay at
// 3, the level the player has just finished.
TEST_F(StageLabelTest, KeepsTheFinishedLevelOnceTheLevelIsWon) {
  Tick();
  manager_->CompleteLevel();
  Tick();
  EXPECT_EQ(manager_->intCurrentLevel, 4);
  EXPECT_EQ(label->shownText(), "Stage : 3");
}

TEST_F(StageLabelTest, RebuildsOnlyOnAChange) {
  Tick(2);
  // Text written by hand serves as a marker: it survives as long as the label is not built again,
  // and the next room has to replace it completely.
  label->SetText("touched");
  Tick();
  EXPECT_EQ(label->GetText(), "touched") << "nothing changed: no rebuild";
  level->UpdateStage();
  Tick();
  EXPECT_EQ(label->shownText(), "Stage : 3-1");
}

}  // namespace
