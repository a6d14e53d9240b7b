// The end room: its boss bar, completing and saving the level, the victory, the result panel two
// seconds later, and a clear that comes while play is stopped.
#include <gtest/gtest.h>

#include "Script/Room/EndRoomController.h"
#include "Script/UI/BossHealthBarController.h"
#include "Script/UI/UIController.h"
#include "engine/data/SettingsStore.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Slider.h"
#include "game/Room/RoomFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::BossHealthBarController;
using Vesk::Gameplay::EndRoomController;

// Builds the whole scene before the first frame: a HUD with a hidden result panel and a boss bar,
// and a starting end room wired to a victory effect. The room sets itself up in the first Tick, so
// each test adds its enemies before that.
class EndRoomTest : public RoomTest {
 protected:
  EndRoomTest() {
    // Starting at 4 makes one completion read 5, while a second one would show as 6.
    manager_->intCurrentLevel = 4;
    manager_->intUnlockStage = 4;
    engine::GameObject& hud = engine::GameObject::Create("Hud");
    ui = &hud.AddComponent<Vesk::UI::UIController>();
    result = &engine::GameObject::Create("Result", &hud.transform());
    result->SetActive(false);
    ui->objResult = result;
    barObject = &engine::GameObject::Create("BossBar", &hud.transform());
    bar = &barObject->AddComponent<BossHealthBarController>();
    bar->sliderHealth = &engine::GameObject::Create("Health", &barObject->transform()).AddComponent<engine::Slider>();
    auto& tween = barObject->AddComponent<engine::TweenAnimation>();
    // The bar must move only when it is told to. The move is relative, so from local y 0 it plays
    // forward to -100 and back to 0 in half a second.
    tween.autoPlay = false;
    tween.animationType = engine::TweenKind::LocalMove;
    tween.endValueV3 = {0, -100, 0};
    tween.isRelative = true;
    tween.duration = 0.5f;
    bar->motion = &tween;
    ui->bossHP = bar;
    end = &MakeRoom<EndRoomController>("End", true);
    victory = &engine::GameObject::Create("Victory", &end->transform()).AddComponent<engine::ParticleSystem>();
    // Switched off here, so that finding it on later proves the clear started it.
    victory->gameObject().SetActive(false);
    end->arrVFXVictory.push_back(victory);
  }
  float BarY() const { return barObject->transform().localPosition().y; }

  Vesk::UI::UIController* ui = nullptr;
  engine::GameObject* result = nullptr;
  engine::GameObject* barObject = nullptr;
  BossHealthBarController* bar = nullptr;
  EndRoomController* end = nullptr;
  engine::ParticleSystem* victory = nullptr;
};

// The minion stays alive throughout, so the clear can come only from the boss's death.
TEST_F(EndRoomTest, KillingTheBossEndsTheLevelSavesItAndShowsTheResultTwoSecondsLater) {
  EnemyController& minion = AddEnemy(*end, "Minion");
  EnemyController& boss = AddEnemy(*end, "Boss");
  boss.isBoss = true;
  Tick();
  EXPECT_EQ(bar->status.get(), boss.status.get()) << "the set-up binds the bar to the first boss";
  // One second is more than the half second the bar needs to slide in.
  TickSeconds(1.f);
  EXPECT_FLOAT_EQ(BarY(), -100.f);

  Kill(boss);
  Tick();
  EXPECT_FALSE(manager_->isGamePlay);
  EXPECT_TRUE(manager_->isGameFinish);
  EXPECT_EQ(manager_->intCurrentLevel, 5);
  EXPECT_EQ(engine::SettingsStore::GetInt("PI_Level", 0), 5);
  EXPECT_TRUE(victory->gameObject().activeSelf()) << "victory in the frame of the clear";
  EXPECT_TRUE(player->isRoomComplete);
  EXPECT_FALSE(minion.status->isDead) << "minions are left standing";

  // The two checks straddle the two-second wait: 1.9 s is still short of it, and 1.9 + 0.15 = 2.05
  // s is past it.
  TickSeconds(1.9f);
  EXPECT_FALSE(result->activeSelf());
  EXPECT_FLOAT_EQ(BarY(), 0.f) << "the bar slid back out";
  TickSeconds(0.15f);
  EXPECT_TRUE(result->activeSelf());
}

TEST_F(EndRoomTest, AnEndRoomWithoutBossStillSendsTheBarItsHideCall) {
  AddEnemy(*end, "Minion");
  Tick();
  EXPECT_FALSE(bar->status);
  // With no boss bound, the test slides the bar in itself. Left at 0, it would look the same
  // whether or not the hide call came.
  bar->motion->DOPlayForward();
  TickSeconds(0.6f);
  ASSERT_FLOAT_EQ(BarY(), -100.f);
  end->ForceRoomClear();
  TickSeconds(0.6f);
  EXPECT_FLOAT_EQ(BarY(), 0.f);
  EXPECT_TRUE(manager_->isGameFinish);
}

// No enemy is added, so the first Tick both sets the room up and clears it.
TEST_F(EndRoomTest, AnEmptyEndRoomEndsTheLevelInItsSetUpAndOnlyOnce) {
  Tick();
  EXPECT_TRUE(manager_->isGameFinish);
  EXPECT_EQ(manager_->intCurrentLevel, 5);
  end->CheckRoomClear();
  EXPECT_EQ(manager_->intCurrentLevel, 5) << "a second clear completes nothing";
}

// The kill and the loss both come before the next Tick, so the room meets its clear with play
// already stopped.
TEST_F(EndRoomTest, AClearWhilePlayIsStoppedEndsTheLevelOncePlayResumes) {
  EnemyController& last = AddEnemy(*end, "Last");
  Tick();
  Kill(last);
  manager_->LoseGame();  // the player fell in the same frame
  Tick(3);
  EXPECT_FALSE(manager_->isGameFinish);
  EXPECT_EQ(manager_->intCurrentLevel, 4);
  EXPECT_FALSE(result->activeSelf());

  // Nothing else dies after this, so the clear that follows is the one that was held back.
  manager_->ContinueGame();
  Tick();
  EXPECT_TRUE(manager_->isGameFinish);
  EXPECT_EQ(engine::SettingsStore::GetInt("PI_Level", 0), 5);
  TickSeconds(2.1f);
  EXPECT_TRUE(result->activeSelf());
}

}  // namespace
