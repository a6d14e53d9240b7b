// The HUD hub's operations, the boss bar and the gem label.
#include <string>
#include <vector>

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/UI/BossHealthBarController.h"
#include "Script/UI/UIController.h"
#include "Script/UI/UIGemCheckerModule.h"
#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/data/Localization.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/GameFixture.h"

namespace {

using Vesk::Gameplay::BossHealthBarController;
using Vesk::Gameplay::CharacterStatusModule;
using Vesk::UI::UIController;

// A bare HUD hub with none of its references set. Each test attaches just the parts it needs,
// which also lets tests call operations while their target is still null.
class HudTest : public gametest::GameTest {
 protected:
  HudTest() {
    // Called for its effect: the tests below then work through manager_ directly.
    Manager();
    hudObject = &engine::GameObject::Create("HUD");
    ui = &hudObject->AddComponent<UIController>();
  }
  engine::GameObject& Child(const char* name) { return engine::GameObject::Create(name, &hudObject->transform()); }

  engine::GameObject* hudObject = nullptr;
  UIController* ui = nullptr;
};

TEST_F(HudTest, FirstFrameShowsTheMoveHintAndFillsTheDamageNumberPool) {
  engine::GameObject& hint = Child("Joystick");
  hint.SetActive(false);
  ui->movementJoyStick = &hint;
  ui->damageNumber = &Child("Numbers").AddComponent<engine::DamageNumberSpawner>();
  // Set before the first Tick, because the pool is filled during the HUD's first frame. The hint
  // is likewise switched off first, so that finding it active proves the HUD showed it.
  ui->damageNumber->intPrewarm = 24;
  Tick();
  EXPECT_EQ(UIController::instance.get(), ui);
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_GE(ui->damageNumber->pooledCount(), 24);
  ui->SpawnDamageNumber({1, 2, 3}, 42.f);
  EXPECT_EQ(ui->damageNumber->liveCount(), 1);
  ASSERT_EQ(ui->damageNumber->liveNumbers().size(), 1u);
  // The amount is a float but is shown without decimals.
  EXPECT_EQ(ui->damageNumber->liveNumbers()[0].str(), "42");
}

// Numbers that reach the HUD's shared spawner as notices: an enemy's hit in the hit colours, a
// loss of the player's (damage sent back by an enemy) in the player's red.
TEST_F(HudTest, ANoticedNumberShowsInTheColoursOfWhoLostIt) {
  ui->damageNumber = &Child("Numbers").AddComponent<engine::DamageNumberSpawner>();
  // The HUD gets a frame with its spawner in place before any notice is raised. Inside the loop no
  // frame runs between the notice and the checks, so the number has to be spawned within the Raise
  // itself.
  Tick();
  struct Case {
    Vesk::Gameplay::DamageToShow notice;
    engine::DamageKind kind;
  };
  // The two flags of the notice pick the kind: the first marks a critical hit, the second a loss
  // of the player's, and with neither set the number is a normal hit.
  const Case cases[] = {
      {{{0, 1, 0}, 12.f, false, false}, engine::DamageKind::Normal},
      {{{0, 1, 0}, 12.f, true, false}, engine::DamageKind::Critical},
      {{{0, 1, 0}, 12.f, false, true}, engine::DamageKind::ToPlayer},
  };
  for (const Case& c : cases) {
    // A second spawner, asked directly for the kind, supplies the expected look. The test thus
    // holds no colour values of its own and keeps passing when the palette changes, as long as
    // both paths agree.
    auto& expected = Child("Expected").AddComponent<engine::DamageNumberSpawner>();
    expected.Spawn(c.notice.position, c.notice.amount, c.kind);
    // Numbers from earlier cases may still be live in the shared spawner, so the count is compared
    // with the one just before and the newest number is read from the back.
    const int before = ui->damageNumber->liveCount();
    engine::EventBus::Raise(c.notice);
    ASSERT_EQ(ui->damageNumber->liveCount(), before + 1);
    const auto& shown = ui->damageNumber->liveNumbers().back();
    EXPECT_EQ(shown.color.r, expected.liveNumbers()[0].color.r) << static_cast<int>(c.kind);
    EXPECT_EQ(shown.color.g, expected.liveNumbers()[0].color.g) << static_cast<int>(c.kind);
    EXPECT_EQ(shown.scale, expected.liveNumbers()[0].scale) << static_cast<int>(c.kind);
  }
}

TEST_F(HudTest, StartGameStartsPlayAndTheStageClock) {
  // A leftover time from an earlier stage, so that the zero below shows a reset and not just a
  // default.
  manager_->floatStageDuration = 12.f;
  ui->StartGame();
  EXPECT_TRUE(manager_->isGamePlay);
  EXPECT_FALSE(manager_->isGameFinish);
  EXPECT_FLOAT_EQ(manager_->floatStageDuration, 0.f);
}

// The HUD starts the game by replaying the control's pointer-down listeners in code. A click
// listener on the same trigger must stay silent, or one start would run both.
TEST_F(HudTest, TheStartTriggerFiresOnlyItsPointerDownEntries) {
  auto& trigger = Child("StartControl").AddComponent<engine::EventTrigger>();
  std::vector<std::string> fired;
  trigger.AddListener(engine::EventTriggerType::PointerClick,
                      [&](const engine::PointerEventData&) { fired.push_back("click"); });
  trigger.AddListener(engine::EventTriggerType::PointerDown,
                      [&](const engine::PointerEventData&) { fired.push_back("down"); });
  ui->TriggerStartEventTrigger();  // no trigger set: nothing
  EXPECT_TRUE(fired.empty());
  ui->eventStartGame = &trigger;
  ui->TriggerStartEventTrigger();
  EXPECT_EQ(fired, (std::vector<std::string>{"down"}));
}

TEST_F(HudTest, SpeedLinesAndResultObjectFollowTheirSwitches) {
  ui->SetSpeedLine(true);  // absent overlay: nothing
  engine::GameObject& lines = Child("SpeedLines");
  engine::GameObject& result = Child("Result");
  lines.SetActive(false);
  result.SetActive(false);
  ui->objSpeedLine = &lines;
  ui->objResult = &result;
  ui->SetSpeedLine(true);
  EXPECT_TRUE(lines.activeSelf());
  ui->SetSpeedLine(false);
  EXPECT_FALSE(lines.activeSelf());
  ui->ShowPanelResult();
  EXPECT_TRUE(result.activeSelf());
}

TEST_F(HudTest, OnlyOfferedLanguagesAreChosen) {
  ui->SetCurrentLanguage(static_cast<int>(engine::SystemLanguage::French));
  EXPECT_EQ(engine::Localization::currentLanguage(), engine::SystemLanguage::French);
  // A number outside the offered languages is ignored and the current choice stays, so a bad index
  // cannot leave the game without a language.
  ui->SetCurrentLanguage(99);
  EXPECT_EQ(engine::Localization::currentLanguage(), engine::SystemLanguage::French);
  ui->SetCurrentLanguage(static_cast<int>(engine::SystemLanguage::English));
  EXPECT_EQ(engine::Localization::currentLanguage(), engine::SystemLanguage::English);
}

// No flying icons are attached here, so nothing is held back and the label is the plain balance:
// 0, then 125, then 125 - 100 = 25.
TEST_F(HudTest, GemLabelFollowsTheGemsOwnedEveryFrame) {
  auto& gems = Child("Gems").AddComponent<Vesk::UI::UIGemCheckerModule>();
  gems.txtGem = &Child("GemText").AddComponent<engine::Label>();
  Tick();
  EXPECT_EQ(gems.txtGem->text, "0");
  manager_->GetGem(125);
  Tick();
  EXPECT_EQ(gems.txtGem->text, "125");
  manager_->UseGem(100);
  Tick();
  EXPECT_EQ(gems.txtGem->text, "25");
}

// Adds a boss and a fully wired bar to the HUD. The constructor runs no frame, so a test decides
// whether the bar lives through its first frame before or after it is given a boss; both orders
// occur and have to work.
class BossBarTest : public HudTest {
 protected:
  BossBarTest() {
    engine::GameObject& bossObject = engine::GameObject::Create("Boss");
    boss = &bossObject.AddComponent<CharacterStatusModule>();
    // The sliders show health as a fraction of this maximum, so 100 reads as 0.5 and 50 as 0.25.
    boss->fltHealth = 200.f;
    barObject = &Child("BossBar");
    bar = &barObject->AddComponent<BossHealthBarController>();
    bar->sliderHealth = &engine::GameObject::Create("Health", &barObject->transform()).AddComponent<engine::Slider>();
    bar->flashSlider = &engine::GameObject::Create("Flash", &barObject->transform()).AddComponent<engine::Slider>();
    auto& tween = barObject->AddComponent<engine::TweenAnimation>();
    // The slide must wait for the bar to ask for it; playing by itself it would move the bar as
    // soon as the object became active.
    tween.autoPlay = false;
    tween.endValueV3 = {0, -100, 0};
    // The end value is an offset from where the bar stands, not a position, so the slide is 100
    // units down from any starting place.
    tween.isRelative = true;
    tween.duration = 0.5f;
    bar->motion = &tween;
    ui->bossHP = bar;
  }
  float Health() const { return bar->sliderHealth->value(); }
  float Flash() const { return bar->flashSlider->value(); }

  CharacterStatusModule* boss = nullptr;
  engine::GameObject* barObject = nullptr;
  BossHealthBarController* bar = nullptr;
};

// The bar's first frame switches its object off, and SetHPBoss with a boss switches it on again.
// The closing call passes null, yet the bar keeps its old status: it can then still draw an empty
// bar for the dead boss while it slides away.
TEST_F(BossBarTest, HidesItselfUntilTheEndRoomShowsItAndKeepsTheDeadBossWhenSlidingOut) {
  Tick();
  EXPECT_FALSE(barObject->activeSelf());
  ui->SetHPBoss(boss, false);
  EXPECT_TRUE(barObject->activeSelf());
  EXPECT_EQ(bar->status.get(), boss);
  Tick();
  EXPECT_FLOAT_EQ(Health(), 1.f);
  boss->fltCurrentHealth = 0.f;
  ui->SetHPBoss(nullptr, true);
  Tick();
  EXPECT_TRUE(barObject->activeSelf()) << "the tween carries it out; the object stays active";
  EXPECT_EQ(bar->status.get(), boss);
  EXPECT_FLOAT_EQ(Health(), 0.f);
}

// The opposite order to the test above: the boss arrives first, and the hiding done in the bar's
// first frame must not undo that.
TEST_F(BossBarTest, AnEndRoomSetUpBeforeTheBarsFirstFrameKeepsItShown) {
  ui->SetHPBoss(boss, false);
  Tick();
  EXPECT_TRUE(barObject->activeSelf());
}

TEST_F(BossBarTest, TheFlashTrailsTheHealthAndRestartsFromWhereItStands) {
  ui->SetHPBoss(boss, false);
  // Long enough for the flash to catch up with full health, so the steps below start from a known
  // 1.
  TickSeconds(1.2f);
  ASSERT_FLOAT_EQ(Flash(), 1.f);
  boss->SetCurrentHealth(100.f);
  // The health slider jumps at once while the flash takes 60 frames for its whole way. After 30 it
  // is halfway from 1 to 0.5, which is 0.75.
  Tick(30);
  EXPECT_FLOAT_EQ(Health(), 0.5f);
  float halfway = Flash();
  EXPECT_NEAR(halfway, 0.75f, 0.01f);
  // A new change restarts the flash from its present 0.75 and gives it a full 60 frames to reach
  // 50 / 200 = 0.25.
  boss->SetCurrentHealth(50.f);
  Tick(60);
  EXPECT_NEAR(Flash(), 0.25f, 1e-4f);
  boss->SetCurrentHealth(200.f);  // a revive: the flash follows upward
  Tick(30);
  EXPECT_FLOAT_EQ(Health(), 1.f);
  // Halfway from 0.25 up to 1: 0.25 + 0.75 / 2 = 0.625.
  EXPECT_NEAR(Flash(), 0.625f, 0.01f);
}

// The flash slider is optional; without it the bar must neither fail nor stop updating the health:
// 50 / 200 = 0.25.
TEST_F(BossBarTest, WithoutAFlashSliderTheHealthStillFollows) {
  bar->flashSlider = nullptr;
  ui->SetHPBoss(boss, false);
  Tick();
  boss->SetCurrentHealth(50.f);
  Tick();
  EXPECT_FLOAT_EQ(Health(), 0.25f);
}

TEST_F(BossBarTest, ABarWithNothingToShowSaysSoOnceNotEveryFrame) {
  int lines = 0;
  // The listener captures a local counter by reference, so it has to be unsubscribed before the
  // test returns. Lines are matched by part of their text, which lets the log's other messages
  // pass uncounted.
  auto id = engine::Log::Subscribe([&](const std::string& message, const std::string&, engine::LogType) {
    if (message.find("status empty") != std::string::npos) ++lines;
  });
  ui->SetHPBoss(nullptr, false);
  Tick(3);
  engine::Log::Unsubscribe(id);
  EXPECT_EQ(lines, 1);
  // With no status the health slider is emptied and does not keep an old value.
  EXPECT_FLOAT_EQ(Health(), 0.f);
}

}  // namespace
