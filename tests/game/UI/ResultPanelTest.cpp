// The result panel: play ends and the reward is paid once on its first frame, the three phases
// follow its animation states, the count-ups take fltCalculationTime each, the caption, badge and
// icons come from the result record, and its buttons open the next level or replay.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Script/UI/PanelResultController.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/TempContent.h"
#include "engine/core/Transform.h"
#include "engine/data/Localization.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameFixture.h"

namespace {

using Vesk::GameManager;
using Vesk::UI::PanelResultController;

constexpr float kPhase = 0.5f;  // seconds of each phase state

// Makes a controller whose three states share one clip without tracks, so it moves nothing and
// just takes up time. Next is the sole condition on both transitions, so a state is left when
// something fires that trigger, which here has to be the panel.
engine::ControllerHandle PhaseController() {
  // With nlohmann braces, a list of pairs that each begin with a string becomes an object, and one
  // more pair of braces around it makes an array. That is why the single parameter and the single
  // condition carry three opening braces: with two they would turn into plain objects.
  nlohmann::json j = {{"clips", {{"Phase", {{"length", kPhase}, {"tracks", nlohmann::json::array()}}}}},
                      {"defaultState", "1st Phase"},
                      {"parameters", {{{"name", "Next"}, {"type", "trigger"}}}},
                      {"states",
                       {{{"name", "1st Phase"}, {"clip", "Phase"}},
                        {{"name", "2nd Phase"}, {"clip", "Phase"}},
                        {{"name", "3rd Phase"}, {"clip", "Phase"}}}},
                      {"transitions",
                       {{{"from", "1st Phase"}, {"to", "2nd Phase"}, {"conditions", {{{"param", "Next"}}}}},
                        {{"from", "2nd Phase"}, {"to", "3rd Phase"}, {"conditions", {{{"param", "Next"}}}}}}}};
  return engine::AnimatorController::FromJson(j, "result test");
}

// The panel is built switched off and stays so until Open, which lets a test fill in the record,
// the icons and the timing before the panel's first frame reads them.
class ResultPanelTest : public gametest::GameTest {
 protected:
  ResultPanelTest() {
    engine::Localization::SetLanguage(engine::SystemLanguage::English);
    GameManager& m = Playing();
    // Record() dereferences the manager's result data, so it has to exist before a test touches
    // it.
    m.NewResultData();
    m.intCurrentLevel = 5;  // level 4 was just completed
    panelObject = &engine::GameObject::Create("Result");
    // Switched off before the components are added, so the panel does not start while its label,
    // button and animator fields are still null.
    panelObject->SetActive(false);
    panel = &panelObject->AddComponent<PanelResultController>();
    panel->txtStageLabel = &Child("Caption").AddComponent<engine::Label>();
    panel->txtBestCombo = &Child("Combo").AddComponent<engine::Label>();
    panel->txtGemReward = &Child("Gems").AddComponent<engine::Label>();
    panel->imgBestRank = &Child("Badge").AddComponent<engine::Image>();
    panel->btnNext = &Child("Next").AddComponent<engine::Button>();
    panel->animator = &panelObject->AddComponent<engine::Animator>();
    panel->animator->SetController(PhaseController());
    // The row holds nothing but the icons, so a child index in it is an icon's place on the panel.
    row = &Child("Icons");
  }
  engine::GameObject& Child(const char* name) { return engine::GameObject::Create(name, &panelObject->transform()); }
  // The object's name is the link to a power-up: it has to equal the string given to
  // AddListPowerUp. The icon starts hidden, so one that is visible later was switched on by the
  // panel.
  PowerUpSmallIcon& Icon(const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name, &row->transform());
    object.SetActive(false);
    auto& icon = object.AddComponent<PowerUpSmallIcon>();
    icon.TmpLevel = &engine::GameObject::Create("Level", &object.transform()).AddComponent<engine::Label>();
    panel->listGOSmallIcon.push_back(&icon);
    return icon;
  }
  // Runs exactly one frame, so what a test checks straight afterwards is the work of the panel's
  // first frame. Anything the panel reads there must be set before this call.
  void Open() {
    panelObject->SetActive(true);
    Tick();
  }
  GameManager::ResultData& Record() { return *manager_->resultData; }

  engine::GameObject* panelObject = nullptr;
  engine::GameObject* row = nullptr;
  PanelResultController* panel = nullptr;
};

// The 40 gems held plus a reward of 25 make 65. The four further seconds run on through the later
// phases, where a second payment would show up as 90.
TEST_F(ResultPanelTest, FirstFrameEndsPlayAndPaysTheRewardOnce) {
  manager_->GetGem(40);  // saved, so the manager's first frame reads it back
  Record().intRewardGem = 25;
  Open();
  EXPECT_FALSE(manager_->isGamePlay);
  EXPECT_TRUE(manager_->isGameFinish);
  EXPECT_EQ(manager_->intGemHave, 65) << "paid before the first phase ends";
  // Reads the store as well as the manager's field, since a reward held only in memory would be
  // lost on leaving the game.
  EXPECT_EQ(engine::SettingsStore::GetInt(GameManager::kGemKey, 0), 65);
  TickSeconds(4.f);
  EXPECT_EQ(manager_->intGemHave, 65);
  // The panel's own count is the reward alone, 25, not the new total of 65.
  EXPECT_EQ(panel->intGemCollected, 25);
}

// Walks the time line in three steps: shortly before the first state ends, just after the combo
// has counted up, and after the gems have. The next button stays locked until the last of these.
TEST_F(ResultPanelTest, PhasesFollowTheStatesAndTheCountUpsTakeTheirTime) {
  Record().intBestCombo = 7;
  Record().intRewardGem = 30;
  Open();
  EXPECT_EQ(panel->txtBestCombo->GetText(), "x0");
  EXPECT_EQ(panel->txtGemReward->GetText(), "0");
  EXPECT_FALSE(panel->btnNext->interactable);
  // Stops at 0.4 of the state's 0.5 seconds, so a count-up that began together with the state
  // would already show more than x0.
  TickSeconds(kPhase - 0.1f);
  EXPECT_EQ(panel->txtBestCombo->GetText(), "x0") << "the first phase still plays";
  EXPECT_TRUE(panel->animator->IsInState("1st Phase"));
  // The 0.1 finishes the first state, then one whole count-up passes, and 0.05 allows for the
  // length of a frame.
  TickSeconds(0.1f + panel->fltCalculationTime + 0.05f);
  EXPECT_EQ(panel->txtBestCombo->GetText(), "x7");
  EXPECT_TRUE(panel->animator->IsInState("2nd Phase")) << "the panel fired Next";
  // The gems wait for the second state to play out, so they still show their starting value
  // although the combo is done.
  EXPECT_EQ(panel->txtGemReward->GetText(), "0");
  EXPECT_FALSE(panel->btnNext->interactable);
  // Time for the second state and two count-up lengths, with 0.1 to spare. By then the gems are
  // counted, the third state has been entered and the button is free.
  TickSeconds(kPhase + 2 * panel->fltCalculationTime + 0.1f);
  EXPECT_EQ(panel->txtGemReward->GetText(), "30");
  EXPECT_TRUE(panel->animator->IsInState("3rd Phase"));
  EXPECT_TRUE(panel->btnNext->interactable);
}

// With one second for the count-up, half a second after the first state the combo stands near 50
// of 100. The bounds of 30 and 70 leave room for frame steps but rule out a count that ignores the
// field.
TEST_F(ResultPanelTest, ALongerCalculationTimeSlowsTheCountUp) {
  Record().intBestCombo = 100;
  panel->fltCalculationTime = 1.f;
  Open();
  TickSeconds(kPhase + 0.5f);
  // The leading x has to be cut off, because std::stoi throws on text that does not begin with a
  // number.
  int shown = std::stoi(panel->txtBestCombo->GetText().substr(1));
  EXPECT_GT(shown, 30);
  EXPECT_LT(shown, 70);
  // Brings the count-up to 1.1 seconds, just past its full length, so the exact total must show.
  TickSeconds(0.6f);
  EXPECT_EQ(panel->txtBestCombo->GetText(), "x100");
}

TEST_F(ResultPanelTest, CountValuesRoundHalvesToTheEvenNeighbourAndClamp) {
  struct Case {
    float progress;
    int total;
    int shown;
  };
  // Half of 5 is 2.5 and goes down to 2, while 0.7 of 5 comes to 3.5 and goes up to 4: both halves
  // land on the even number. Progress of 1.4 counts as 1 and -1 as 0, so the value stays between 0
  // and the total, and a total of 0 gives 0.
  for (const Case& c : {Case{0.5f, 5, 2}, Case{0.7f, 5, 4}, Case{1.4f, 5, 5}, Case{-1.f, 5, 0}, Case{1.f, 0, 0}})
    EXPECT_EQ(PanelResultController::CountValue(c.progress, c.total), c.shown) << c.progress << " of " << c.total;
}

// The current level is already 5 when the panel opens, so the caption has to name the one before
// it. GetText returns the text with its colour tags, shownText the text without them.
TEST_F(ResultPanelTest, CaptionShowsTheLevelJustWonInColour) {
  Open();
  EXPECT_EQ(panel->txtStageLabel->GetText(), engine::Localization::Get("Stage") + " <color=#ffbf36>4</color> " +
                                                 engine::Localization::Get(engine::TextId::BestCombo) + ":");
  EXPECT_EQ(panel->txtStageLabel->shownText(), "Stage 4 Best combo:");
}

// Winning level 28 of 28 sets the current level back to 1. Taking one off that would give level 0,
// so the panel must recognise the wrap and name level 28.
TEST_F(ResultPanelTest, AfterTheLastLevelTheCaptionShowsTheLastLevel) {
  manager_->intMaxLevel = 28;
  manager_->intCurrentLevel = 28;
  manager_->CompleteLevel();  // wraps to 1
  Open();
  EXPECT_EQ(panel->txtStageLabel->shownText(), "Stage 28 Best combo:");
}

TEST_F(ResultPanelTest, TheBadgeShowsTheBestRankOrNothingWithoutOne) {
  Open();
  EXPECT_FALSE(panel->imgBestRank->gameObject().activeSelf()) << "never above the starting rank: no badge";
  // The first panel has already had its first frame, so the case with a rank uses a second, fresh
  // panel, and this one is put away.
  panelObject->SetActive(false);
  Vesk::UI::ComboRank rank;
  rank.comboSprite = "rank_a";
  Record().comboSetting = rank;
  // This object is active from the start, so its badge must be assigned before the Tick below. Its
  // other labels, button and animator stay null, and the panel has to cope with that.
  auto& second = engine::GameObject::Create("Result 2").AddComponent<PanelResultController>();
  second.imgBestRank = &engine::GameObject::Create("Badge 2", &second.transform()).AddComponent<engine::Image>();
  // Hidden beforehand, so that finding it visible proves the panel showed it.
  second.imgBestRank->gameObject().SetActive(false);
  Tick();
  EXPECT_TRUE(second.imgBestRank->gameObject().activeSelf());
  EXPECT_EQ(second.imgBestRank->sprite.name, "rank_a");
}

TEST_F(ResultPanelTest, IconsShowHowOftenEachWasTakenLastTakenFirst) {
  auto& a = Icon("A");
  auto& b = Icon("B");
  auto& c = Icon("C");
  auto& unused = Icon("D");
  // The places follow the first time each was taken, newest in front: A came first, B second and C
  // third, which gives C, B, A. The second A raises its count to 2 but does not move it ahead of
  // B.
  for (const char* name : {"A", "B", "A", "C"}) manager_->AddListPowerUp(name);
  Open();
  EXPECT_EQ(row->transform().GetChild(0), &c.transform());
  EXPECT_EQ(row->transform().GetChild(1), &b.transform());
  EXPECT_EQ(row->transform().GetChild(2), &a.transform());
  EXPECT_EQ(a.TmpLevel->GetText(), "2");
  EXPECT_EQ(b.TmpLevel->GetText(), "1");
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_FALSE(unused.gameObject().activeSelf());
}

TEST_F(ResultPanelTest, APowerUpWithoutAnIconIsSkippedWithOneWarning) {
  auto& a = Icon("A");
  manager_->AddListPowerUp("Mystery");
  manager_->AddListPowerUp("A");
  std::vector<std::string> warnings;
  // The handler writes into the local vector by reference, so it has to be unsubscribed before
  // that vector goes away. That happens ahead of the ASSERT below, which may leave the test early.
  auto id = engine::Log::Subscribe([&](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Warning) warnings.push_back(m);
  });
  Open();
  engine::Log::Unsubscribe(id);
  // An ASSERT, because the next line reads the first element and must not run on an empty list.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Mystery"), std::string::npos);
  EXPECT_TRUE(a.gameObject().activeSelf());
}

// The buttons open real scenes.
class ResultButtonsTest : public gametest::GameTest {
 protected:
  // Static because the base class is constructed from its result, before this object's own members
  // exist.
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.contentDir = content_.dir();
    return o;
  }
  ResultButtonsTest() : gametest::GameTest(Options()) {
    // Title takes index 0, so a level's number equals its index in the list, and End Screen
    // follows the last level at 4. The loop skips Title because it is already there.
    std::vector<std::string> build = {"Title"};
    for (const char* name : {"Title", "Level 1", "Level 2", "Level 3", "End Screen"}) {
      content_.Scene(name, R"({"objects": []})");
      if (std::string(name) != "Title") build.push_back(name);
    }
    rt_.sceneManager().SetBuildList(build);
    // Has to match the three level scenes above, since it decides which win counts as the last.
    Manager().intMaxLevel = 3;
    panel = &engine::GameObject::Create("Result").AddComponent<PanelResultController>();
  }
  std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
  PanelResultController* panel = nullptr;
  // Static for the same reason as Options: the folder must exist before the base is built. All
  // tests of this class share it, and each constructor writes the same scenes again.
  static inline coretest::TempContent content_;
};

// Winning level 1 moves the current level to 2, which is what next opens. Winning level 2 then
// moves it to 3, and replay has to go back one, to Level 2.
TEST_F(ResultButtonsTest, NextOpensTheFollowingLevelAndReplayTheOneWon) {
  manager_->intCurrentLevel = 1;
  manager_->CompleteLevel();
  panel->TriggerNextLevel();
  Tick();
  EXPECT_EQ(Active(), "Level 2");
  manager_->intCurrentLevel = 2;
  manager_->CompleteLevel();
  // Opening Level 2 replaced the scene in which the first panel stood, so replay needs a new one.
  panel = &engine::GameObject::Create("Result").AddComponent<PanelResultController>();
  panel->RestartLevel();
  Tick();
  EXPECT_EQ(Active(), "Level 2");
}

// The win at 3 of 3 wraps the current level to 1. Next must not follow it to Level 1 but open the
// end screen, and replay must return to Level 3.
TEST_F(ResultButtonsTest, AfterTheLastLevelNextShowsTheEndScreenAndReplayReplaysIt) {
  manager_->intCurrentLevel = 3;
  manager_->CompleteLevel();
  panel->TriggerNextLevel();
  Tick();
  EXPECT_EQ(Active(), "End Screen");
  manager_->intCurrentLevel = 3;
  manager_->CompleteLevel();
  panel = &engine::GameObject::Create("Result").AddComponent<PanelResultController>();
  panel->RestartLevel();
  Tick();
  EXPECT_EQ(Active(), "Level 3");
}

}  // namespace
