// The continue offer (price, countdown in game time, paid continue, skip) and the pause panel
// (play switch only, resume, restart, home, quit after a question), with the back key and focus
// loss.
#include <string>
#include <vector>

#include "Script/Character/CharacterController.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/PanelPauseController.h"
#include "Script/UI/PauseOnInterruptModule.h"
#include "Script/UI/UIController.h"
#include "engine/core/TempContent.h"
#include "engine/core/Time.h"
#include "engine/data/SceneManager.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameFixture.h"

namespace {

using Vesk::Gameplay::CharacterController;
using Vesk::UI::PanelContinueController;
using Vesk::UI::PanelPauseController;
using Vesk::UI::PauseOnInterruptModule;

// A level scene on disk so that a restart really reloads it.
class PanelTest : public gametest::GameTest {
 protected:
  // Must be static, and so must the content folder it reads: the result is passed to the base
  // constructor, before any ordinary member of this class exists.
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.contentDir = content_.dir();
    return o;
  }
  // Both scenes are blank files, written and listed before the first load. Whatever a test needs
  // is created afterwards in the loaded level, so a reload clears it away.
  PanelTest() : gametest::GameTest(Options()) {
    for (const char* name : {"Level 1", "Home"}) content_.Scene(name, R"({"objects": []})");
    rt_.sceneManager().SetBuildList({"Level 1", "Home"});
    EXPECT_EQ(rt_.sceneManager().LoadNow("Level 1"), "");
    Playing();
    marker = &engine::GameObject::Create("marker in the level");
  }
  std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
  // A restart ends in a scene of the same name, so the name cannot show it. The marker was created
  // in the old level and is destroyed with it, which turns the reference false.
  bool Reloaded() const { return !marker; }

  // A raw pointer would dangle after the reload; the reference can still be asked whether its
  // object lives.
  engine::Ref<engine::GameObject> marker;
  static inline coretest::TempContent content_;
};

// Sets up a hidden continue panel with a countdown label, a price label and a gem button, beside a
// player for the panel to revive. Tests call Die, which loses the game and shows the offer, then
// let time run or press one of the panel's choices.
class ContinueTest : public PanelTest {
 protected:
  ContinueTest() {
    player = &engine::GameObject::Create("Player").AddComponent<CharacterController>();
    engine::GameObject& object = engine::GameObject::Create("PanelContinue");
    object.SetActive(false);
    panel = &object.AddComponent<PanelContinueController>();
    panel->txtCountdown = &engine::GameObject::Create("Count", &object.transform()).AddComponent<engine::Label>();
    panel->txtGemNeed = &engine::GameObject::Create("Price", &object.transform()).AddComponent<engine::Label>();
    panel->btnContinueGem = &engine::GameObject::Create("Gem", &object.transform()).AddComponent<engine::Button>();
    Tick();
  }
  // The game is lost first, so play is already off when the panel starts its countdown.
  void Die() {
    manager_->LoseGame();
    panel->Show();
  }
  CharacterController* player = nullptr;
  PanelContinueController* panel = nullptr;
};

TEST_F(ContinueTest, CountsDownFromTenAndRestartsTheLevelAtElevenSeconds) {
  manager_->intGemNeedToContinue = 120;
  Die();
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->txtGemNeed->GetText(), "120");
  std::vector<std::string> shown;
  // At 60 ticks a second this is 650 frames, about 10.8 seconds, just short of the restart. The
  // half second after the loop takes it past eleven.
  for (int frame = 0; frame < 60 * 11 - 10; ++frame) {
    Tick();
    // A text is stored just when it differs from the last one, so the list holds the order of the
    // numbers and not how long each stayed.
    if (shown.empty() || shown.back() != panel->txtCountdown->GetText())
      shown.push_back(panel->txtCountdown->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_FALSE(Reloaded());
  TickSeconds(0.5f);
  EXPECT_TRUE(Reloaded());
  EXPECT_EQ(Active(), "Level 1");
}

// The price is not set here, so the cases of 99 and 100 gems depend on the manager's default being
// 100. The button is judged once when the offer opens; raising the gems to 500 afterwards must not
// enable it.
TEST_F(ContinueTest, TheGemButtonFollowsThePriceOnceAtTheStart) {
  struct Case {
    int gems;
    bool usable;
  };
  for (const Case& c : {Case{99, false}, Case{100, true}}) {
    manager_->intGemHave = c.gems;
    Die();
    EXPECT_EQ(panel->btnContinueGem->interactable, c.usable) << c.gems << " gems";
    manager_->intGemHave = 500;  // gems arriving later change nothing
    TickSeconds(2.f);
    EXPECT_EQ(panel->btnContinueGem->interactable, c.usable) << c.gems << " gems";
    // Ends this case's countdown, so that the next case does not run beside an old one.
    panel->StopAllCoroutines();
  }
}

// At 10.3 seconds the label still reads 1 and the offer stands. Paying 100 of 100 gems leaves 0.
// Three more seconds would pass the eleven-second mark, so the absence of a reload proves that the
// countdown was stopped.
TEST_F(ContinueTest, PayingTheExactPriceAtTheLastSecondRevivesAndStopsTheCountdown) {
  manager_->intGemHave = 100;
  Die();
  TickSeconds(10.3f);
  ASSERT_EQ(panel->txtCountdown->GetText(), "1");
  panel->ContinueUseGem();
  EXPECT_EQ(manager_->intGemHave, 0);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_TRUE(manager_->isGamePlay) << "the player controller resumed play";
  TickSeconds(3.f);
  EXPECT_FALSE(Reloaded());
}

// Calls the action directly, past the button's disabled state, so the action has to check the
// price itself.
TEST_F(ContinueTest, TooFewGemsNeverContinue) {
  manager_->intGemHave = 99;
  Die();
  panel->ContinueUseGem();
  EXPECT_EQ(manager_->intGemHave, 99);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_FALSE(manager_->isGamePlay);
}

TEST_F(ContinueTest, GemsSpentByAnotherGameOnTheStoreBuyNoContinue) {
  manager_->intGemHave = 100;
  Die();
  engine::SettingsStore::SetInt(Vesk::GameManager::kGemKey, 30);  // spent meanwhile in another game
  panel->ContinueUseGem();
  // The failed payment brings the manager's count in line with the stored 30, which is also why
  // the button is switched off.
  EXPECT_EQ(manager_->intGemHave, 30);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_FALSE(manager_->isGamePlay) << "no revive without the payment";
  EXPECT_FALSE(panel->btnContinueGem->interactable);
}

TEST_F(ContinueTest, SkipRestartsAtOnceAndASecondDeathCountsFromTenAgain) {
  Die();
  TickSeconds(4.f);
  manager_->intGemHave = 100;
  panel->ContinueUseGem();
  Die();
  // Read before any tick, so Show itself has to put back the 10 over whatever the first countdown
  // left there.
  EXPECT_EQ(panel->txtCountdown->GetText(), "10");
  panel->Skip();
  // The reload has taken place after the next tick, so the marker is checked after it.
  Tick();
  EXPECT_TRUE(Reloaded());
}

// Losing the game has already ended play, and the guard opens pause during play alone. The
// countdown keeps its pace: after three seconds it reads 8.
TEST_F(ContinueTest, LosingFocusDuringTheOfferNeitherPausesNorSkipsIt) {
  auto& pauseObject = engine::GameObject::Create("PanelPause");
  pauseObject.SetActive(false);
  auto& pause = pauseObject.AddComponent<PanelPauseController>();
  auto& guard = engine::GameObject::Create("HUD").AddComponent<PauseOnInterruptModule>();
  guard.panelPause = &pause;
  Die();
  rt_.SendApplicationPause(true);
  EXPECT_FALSE(pauseObject.activeSelf());
  TickSeconds(3.f);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->txtCountdown->GetText(), "8");
}

// Joins a hidden pause panel and its exit question to the guard that handles the back key and
// focus loss. Play is on at the start, so a test that needs it off switches it off first.
class PauseTest : public PanelTest {
 protected:
  PauseTest() {
    engine::GameObject& object = engine::GameObject::Create("PanelPause");
    object.SetActive(false);
    pause = &object.AddComponent<PanelPauseController>();
    question = &engine::GameObject::Create("AreYouSure", &object.transform());
    pause->objConfirmExit = question;
    guard = &engine::GameObject::Create("HUD").AddComponent<PauseOnInterruptModule>();
    guard->panelPause = pause;
    Tick();
  }
  PanelPauseController* pause = nullptr;
  engine::GameObject* question = nullptr;
  PauseOnInterruptModule* guard = nullptr;
};

TEST_F(PauseTest, PauseStopsPlayWithoutTouchingTheTimeScaleAndResumeRestartsIt) {
  pause->Show();
  EXPECT_TRUE(pause->gameObject().activeSelf());
  EXPECT_FALSE(manager_->isGamePlay);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
  int ticks = 0;
  // The counter is passed as a parameter and not captured: captures live in the lambda object,
  // which is gone after this statement, while the routine resumes half a second later.
  pause->StartCoroutine([](int& n) -> engine::Routine {
    co_await engine::WaitForSeconds{0.5f};
    ++n;
  }(ticks));
  TickSeconds(0.6f);
  EXPECT_EQ(ticks, 1) << "routines run on during pause";
  pause->OnResume();
  EXPECT_FALSE(pause->gameObject().activeSelf());
  EXPECT_TRUE(manager_->isGamePlay);
}

// Resume brings back the state from before the pause and does not simply switch play on. Showing
// the panel twice must not disturb that. Once play has started, the same pause and resume lead
// back to play.
TEST_F(PauseTest, PausingBeforeTheStartTapAndResumingLeavesPlayOff) {
  manager_->SetGameStatus(false);
  pause->Show();
  pause->Show();
  pause->OnResume();
  EXPECT_FALSE(manager_->isGamePlay);
  manager_->StartPlay();
  pause->Show();
  pause->OnResume();
  EXPECT_TRUE(manager_->isGamePlay);
}

TEST_F(PauseTest, RestartReloadsTheLevelAndHomeOpensTheHomeScene) {
  pause->Show();
  pause->OnRestart();
  // The reload waits for the next tick, so the panel is still there right after the call.
  EXPECT_TRUE(pause->gameObject().activeSelf());
  Tick();
  EXPECT_TRUE(Reloaded());
  EXPECT_EQ(Active(), "Level 1");
  // The first panel went away with the old level, so the home button is tried on a new one. It has
  // no exit question wired, and going home has to work without it.
  auto& object = engine::GameObject::Create("PanelPause");
  auto& again = object.AddComponent<PanelPauseController>();
  again.OnHome();
  Tick();
  EXPECT_EQ(Active(), "Home");
}

// Asking and cancelling only show and hide the question. The quit request comes from OnExit, which
// also closes the panel.
TEST_F(PauseTest, QuitAsksFirstAndOnlyYesQuits) {
  pause->Show();
  EXPECT_FALSE(question->activeSelf());
  pause->AskExit();
  EXPECT_TRUE(question->activeSelf());
  pause->CancelExit();
  EXPECT_FALSE(question->activeSelf());
  EXPECT_FALSE(rt_.quitRequested());
  pause->AskExit();
  pause->OnExit();
  EXPECT_TRUE(rt_.quitRequested());
  EXPECT_FALSE(pause->gameObject().activeSelf());
}

// Leaving out the exit hides its button and changes what the other two calls do: AskExit opens no
// question, and OnExit loads the home scene without requesting a quit.
TEST_F(PauseTest, WithNothingToQuitToTheExitButtonIsLeftOutAndExitingGoesHome) {
  auto& exit = engine::GameObject::Create("Exit", &pause->gameObject().transform());
  pause->objExitButton = &exit;
  pause->LeaveOutExit();
  EXPECT_FALSE(exit.activeSelf());
  pause->Show();
  pause->AskExit();
  EXPECT_FALSE(question->activeSelf());
  pause->OnExit();
  Tick();
  EXPECT_FALSE(rt_.quitRequested());
  EXPECT_EQ(Active(), "Home");
}

TEST_F(PauseTest, TheExitButtonIsFoundInTheFrameWhenTheSceneNamesNone) {
  auto& safe = engine::GameObject::Create("Safe");
  auto& frame = engine::GameObject::Create("Frame", &safe.transform());
  auto& exit = engine::GameObject::Create("Exit", &frame.transform());
  auto& object = engine::GameObject::Create("PanelPause");
  // The panel's tree has to be complete before the tick, because the panel then looks for the
  // button itself, down through Safe and Frame to Exit.
  safe.transform().SetParent(&object.transform());
  auto& another = object.AddComponent<PanelPauseController>();
  Tick();
  EXPECT_EQ(another.objExitButton.get(), &exit);
}

TEST_F(PauseTest, LosingFocusDuringPlayOpensPause) {
  rt_.SendApplicationPause(true);
  EXPECT_TRUE(pause->gameObject().activeSelf());
  EXPECT_FALSE(manager_->isGamePlay);
  rt_.SendApplicationPause(false);
  EXPECT_TRUE(pause->gameObject().activeSelf()) << "coming back leaves the player to resume";
}

// Each press closes one thing, starting from the last entry of the list: Help, then Settings. With
// both closed, the third press opens pause. The fourth closes the question but leaves pause open,
// and the fifth closes pause and resumes play.
TEST_F(PauseTest, BackClosesTheTopPanelThenTheQuestionThenPauseAndOpensPauseDuringPlay) {
  auto& settings = engine::GameObject::Create("Settings");
  auto& help = engine::GameObject::Create("Help");
  guard->arrPanels = {&settings, &help};
  guard->Back();
  EXPECT_FALSE(help.activeSelf());
  EXPECT_TRUE(settings.activeSelf());
  guard->Back();
  EXPECT_FALSE(settings.activeSelf());
  EXPECT_FALSE(pause->isShown());
  guard->Back();
  EXPECT_TRUE(pause->isShown());
  pause->AskExit();
  guard->Back();
  EXPECT_FALSE(question->activeSelf());
  EXPECT_TRUE(pause->isShown());
  guard->Back();
  EXPECT_FALSE(pause->isShown());
  EXPECT_TRUE(manager_->isGamePlay);
}

TEST_F(PauseTest, TheEscapeKeyIsTheBackKey) {
  // Pushing the event just queues it; the tick delivers it to the guard.
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Escape});
  Tick();
  EXPECT_TRUE(pause->isShown());
}

// Both ways to open pause, the back key and focus loss, are tried with play off, and both must
// check for play.
TEST_F(PauseTest, BackOutsidePlayOpensNothing) {
  manager_->SetGameStatus(false);
  guard->Back();
  rt_.SendApplicationPause(true);
  EXPECT_FALSE(pause->isShown());
}

}  // namespace
