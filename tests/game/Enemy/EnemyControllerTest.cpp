// The enemy root: start by its room, weight, one death report, its floating bar; the bar's
// lagging flash; and the player's display of the nearest enemy's bar.
#include <string>
#include <vector>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Room/RoomController.h"
#include "Script/UI/MiniHealthBarController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/sensing/DetectionSensor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/GameFixture.h"

namespace {

using namespace Vesk::Gameplay;

// A room that counts what its enemies tell it.
class CountingRoom : public RoomController {
 public:
  // The reports are counted apart: `checks` for ordinary deaths, `forced` for a boss's death.
  int checks = 0, forced = 0;
  bool isCleared = false;
  // Stays as placed: neither set up nor hidden, so only the enemies' reports reach it.
  void Start() override {}
  // Each override notes the call and then passes it to the base class, so the real clearing rules
  // still decide. A clear decided inside the base check arrives here because the method is
  // virtual.
  void TriggerRoomClear() override {
    isCleared = true;
    RoomController::TriggerRoomClear();
  }
  void CheckRoomClear() override {
    ++checks;
    RoomController::CheckRoomClear();
  }
  void ForceRoomClear() override {
    ++forced;
    RoomController::ForceRoomClear();
  }
};

class EnemyTest : public gametest::GameTest {
 protected:
  EnemyTest() {
    Playing();
    room = &engine::GameObject::Create("Room").AddComponent<CountingRoom>();
  }

  // Builds an enemy under the room. The statistics, body and bar are added before the controller
  // because the controller looks for its parts when it is created; added later, they would not be
  // there to find.
  EnemyController& Enemy(const char* name, bool withBar = true, engine::Vec3 at = {0, 0, 0}) {
    engine::GameObject& go = engine::GameObject::Create(name, &room->transform());
    go.SetTag("Enemy");
    go.transform().SetPosition(at);
    auto& status = go.AddComponent<CharacterStatusModule>();
    status.fltHealth = 100.f;
    go.AddComponent<engine::SphereCollider>().radius = 0.5f;
    auto& body = go.AddComponent<engine::Rigidbody>();
    // 7 differs from both weights that starting an enemy can set, 1 and 100, so an untouched mass
    // can be told apart.
    body.mass = 7.f;
    // There is no floor in these scenes, so gravity would make the enemy fall.
    body.useGravity = false;
    if (withBar) {
      engine::GameObject& barObject = engine::GameObject::Create("Bar", &go.transform());
      auto& bar = barObject.AddComponent<MiniHealthBarController>();
      bar.sliderHealth = &engine::GameObject::Create("Slider", &barObject.transform()).AddComponent<engine::Slider>();
      bar.healthFlash = &engine::GameObject::Create("Flash", &barObject.transform()).AddComponent<engine::Image>();
    }
    auto& enemy = go.AddComponent<EnemyController>();
    // The room judges whether it is cleared by this list, so an enemy left out of it would not
    // hold the room open.
    room->listEnemies.push_back(&enemy);
    return enemy;
  }
  // `hud` is held by a more general type. The cast to a reference throws if it is another kind of
  // bar, and the enemy must have a bar at all, so do not call this for one made with `withBar`
  // false.
  static MiniHealthBarController& Bar(const EnemyController& enemy) {
    return dynamic_cast<MiniHealthBarController&>(*enemy.hud);
  }
  // Visibility is read from the slider's object, not from the object that carries the bar
  // component.
  static bool BarShown(const EnemyController& enemy) { return Bar(enemy).sliderHealth->gameObject().activeSelf(); }

  CountingRoom* room = nullptr;
};

// No frame is run here: the links and the hidden bar must be in place as soon as the enemy is
// created.
TEST_F(EnemyTest, CreationFindsItsPartsAndHidesItsBar) {
  EnemyController& enemy = Enemy("Grunt");
  EXPECT_EQ(enemy.room.get(), room);
  ASSERT_TRUE(enemy.status);
  ASSERT_TRUE(enemy.hud);
  EXPECT_EQ(Bar(enemy).status.get(), enemy.status.get());
  EXPECT_FALSE(BarShown(enemy));
  enemy.ShowHUD();
  EXPECT_TRUE(BarShown(enemy));
  enemy.HideHUD();
  EXPECT_FALSE(BarShown(enemy));
}

// An enemy root put together without its statistics or body says which is missing, once per
// call, and carries on without them instead of crashing.
TEST_F(EnemyTest, ARootWithoutItsStatisticsOrBodySaysSoInTheLog) {
  std::vector<std::string> errors;
  // The callback writes to the local `errors` by reference, so it has to be unsubscribed before
  // the test returns.
  const auto id = engine::Log::Subscribe([&errors](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  });
  engine::GameObject& go = engine::GameObject::Create("Bare", &room->transform());
  auto& enemy = go.AddComponent<EnemyController>();
  enemy.InitializeEnemy();
  Tick();
  engine::Log::Unsubscribe(id);
  ASSERT_GE(errors.size(), 2u);
  // A search that may only match at position 0 is a "starts with" test: the message must open with
  // the source file that made the check.
  EXPECT_EQ(errors[0].rfind("game/Script/Enemy/EnemyController.cpp:", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("check failed: rb"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("check failed: status"), std::string::npos) << errors[1];
  // An enemy without statistics has no death to report, so neither counter may move.
  EXPECT_EQ(room->checks + room->forced, 0);
}

TEST_F(EnemyTest, ABossNeverShowsItsFloatingBarButStillHidesIt) {
  EnemyController& boss = Enemy("Boss");
  // The bar is shown directly, past the controller, so that there is something visible for the
  // boss's `HideHUD` to hide.
  boss.hud->Show();
  boss.SetIsBoss(true);
  boss.HideHUD();
  EXPECT_FALSE(BarShown(boss));
  boss.ShowHUD();
  EXPECT_FALSE(BarShown(boss));
}

TEST_F(EnemyTest, StartingSetsTheWeightAndAnUnstartedEnemyKeepsTheScenesMass) {
  EnemyController& light = Enemy("Light");
  EnemyController& heavy = Enemy("Heavy");
  EnemyController& idle = Enemy("Idle");
  // This has to be set before `InitializeEnemy`, which picks the weight: 1 for an enemy that can
  // be pushed, 100 for one that cannot.
  heavy.isCanBePushed = false;
  light.InitializeEnemy();
  heavy.InitializeEnemy();
  EXPECT_TRUE(light.isInit);
  EXPECT_FLOAT_EQ(light.rb->mass, 1.f);
  EXPECT_FLOAT_EQ(heavy.rb->mass, 100.f);
  EXPECT_FALSE(idle.isInit);
  EXPECT_FLOAT_EQ(idle.rb->mass, 7.f);
}

TEST_F(EnemyTest, ADeathIsReportedToTheRoomOnce) {
  EnemyController& grunt = Enemy("Grunt");
  Enemy("Other");
  Tick();
  grunt.status->SetCurrentHealth(0.f);
  ASSERT_TRUE(grunt.status->isDead);
  // Thirty more frames with the enemy dead would raise the count if the death were reported on
  // each of them.
  Tick(30);
  EXPECT_EQ(room->checks, 1);
  EXPECT_EQ(room->forced, 0);
  EXPECT_FALSE(room->isCleared) << "another enemy is still alive";
}

TEST_F(EnemyTest, TheLastNormalEnemysDeathClearsTheRoom) {
  EnemyController& a = Enemy("A");
  EnemyController& b = Enemy("B");
  Tick();
  a.status->SetCurrentHealth(0.f);
  Tick();
  EXPECT_FALSE(room->isCleared);
  b.status->SetCurrentHealth(0.f);
  Tick();
  EXPECT_TRUE(room->isCleared);
}

// A boss's death takes the forced route, which clears the room without asking whether the minion
// is still alive.
TEST_F(EnemyTest, ABossDeathClearsTheRoomWhileOthersStillLive) {
  EnemyController& boss = Enemy("Boss");
  Enemy("Minion");
  boss.SetIsBoss(true);
  Tick();
  boss.status->SetCurrentHealth(0.f);
  Tick(5);
  EXPECT_EQ(room->forced, 1);
  EXPECT_TRUE(room->isCleared);
}

// The bar is optional: the display calls must do nothing without one, and the death must still
// reach the room.
TEST_F(EnemyTest, AnEnemyWithoutABarWorks) {
  EnemyController& bare = Enemy("Bare", false);
  EXPECT_FALSE(bare.hud);
  bare.ShowHUD();
  bare.HideHUD();
  bare.SetHUDStatus();
  Tick();
  bare.status->SetCurrentHealth(0.f);
  Tick();
  EXPECT_EQ(room->checks, 1);
}

class HealthBarTest : public gametest::GameTest {
 protected:
  HealthBarTest() {
    Playing();
    engine::GameObject& go = engine::GameObject::Create("Enemy");
    status = &go.AddComponent<CharacterStatusModule>();
    status->fltHealth = 100.f;
    bar = &go.AddComponent<MiniHealthBarController>();
    bar->sliderHealth = &engine::GameObject::Create("Slider", &go.transform()).AddComponent<engine::Slider>();
    bar->healthFlash = &engine::GameObject::Create("Flash", &go.transform()).AddComponent<engine::Image>();
    bar->SetStatus(status);
    // The catch-up takes one second, so 1.5 leaves the flash at rest on 1 before each test changes
    // the health.
    TickSeconds(1.5f);  // the first catch-up, from the image's own fill to full health
  }
  float Slider() const { return bar->sliderHealth->value(); }
  float Flash() const { return bar->healthFlash->fillAmount(); }

  CharacterStatusModule* status = nullptr;
  MiniHealthBarController* bar = nullptr;
};

TEST_F(HealthBarTest, TheSliderFollowsAtOnceAndTheFlashCatchesUpInOneSecond) {
  ASSERT_FLOAT_EQ(Flash(), 1.f);
  status->SetCurrentHealth(50.f);
  Tick();
  EXPECT_FLOAT_EQ(Slider(), 0.5f);
  // One frame is 1/60 of the one-second catch-up from 1 to 0.5, so the flash stands at about
  // 0.9917.
  EXPECT_NEAR(Flash(), 1.f - 0.5f / 60.f, 1e-4f) << "the first step lands in the frame of the change";
  TickSeconds(0.5f);
  EXPECT_NEAR(Flash(), 0.75f, 0.01f);
  TickSeconds(0.5f);
  EXPECT_NEAR(Flash(), 0.5f, 1e-4f);
}

TEST_F(HealthBarTest, ASecondHitRestartsTheCatchUpFromWhereTheFlashStands) {
  status->SetCurrentHealth(50.f);
  Tick(30);  // half a second
  // The second catch-up starts from this value, about 0.75, and not from the 0.5 that the first
  // one was heading for.
  float halfway = Flash();
  ASSERT_NEAR(halfway, 0.75f, 0.01f);
  status->SetCurrentHealth(25.f);
  Tick();
  // The step is 1/60 of the way from 0.75 to 0.25, which gives about 0.742. After 30 frames the
  // flash is midway at 0.5, and after 60 it reaches 0.25.
  EXPECT_NEAR(Flash(), halfway + (0.25f - halfway) / 60.f, 1e-4f) << "no jump back to the old health";
  Tick(29);
  EXPECT_NEAR(Flash(), (halfway + 0.25f) / 2.f, 0.01f);
  Tick(30);
  EXPECT_NEAR(Flash(), 0.25f, 1e-4f) << "one second after the second hit";
}

TEST_F(HealthBarTest, TheFlashFollowsHealingUpward) {
  status->SetCurrentHealth(20.f);
  TickSeconds(1.2f);
  ASSERT_NEAR(Flash(), 0.2f, 1e-4f);
  status->SetCurrentHealth(60.f);
  Tick(30);
  EXPECT_NEAR(Slider(), 0.6f, 1e-6f);
  // Halfway through the second the flash is midway between 0.2 and 0.6, while the slider is
  // already at 0.6.
  EXPECT_NEAR(Flash(), 0.4f, 0.01f);
}

TEST_F(HealthBarTest, ABarWithoutALagImageOnlyMovesTheSlider) {
  // The image is kept by a plain pointer so that its fill can still be read once the bar has let
  // go of it.
  engine::Image* flash = bar->healthFlash.get();
  bar->healthFlash = nullptr;
  status->SetCurrentHealth(30.f);
  Tick(10);
  EXPECT_FLOAT_EQ(Slider(), 0.3f);
  EXPECT_FLOAT_EQ(flash->fillAmount(), 1.f);
}

// With a maximum of 0 the share of health has no meaning as a division. The slider must read 0,
// and no NaN may reach the flash, where it would spoil each later step.
TEST_F(HealthBarTest, ACharacterWithoutMaximumHealthShowsAnEmptyBar) {
  status->fltHealth = 0.f;
  Tick(3);
  EXPECT_FLOAT_EQ(Slider(), 0.f);
  EXPECT_FALSE(std::isnan(Flash()));
}

class NearestBarTest : public EnemyTest {
 protected:
  NearestBarTest() {
    engine::GameObject& go = engine::GameObject::Create("Player");
    go.AddComponent<CharacterStatusModule>().fltHealth = 100.f;
    go.AddComponent<engine::Rigidbody>().useGravity = false;
    player = &go.AddComponent<CharacterController>();
    player->sensor = &engine::GameObject::Create("Sensor", &go.transform()).AddComponent<engine::DetectionSensor>();
    // Both enemies stay within this radius throughout the test, even at a distance of 8.
    player->sensor->radius = 10.f;
  }
  CharacterController* player = nullptr;
};

TEST_F(NearestBarTest, TheNearestEnemysBarIsShownAndSwitchesWhenAnotherComesNearer) {
  EnemyController& a = Enemy("A", true, {2, 0, 0});
  EnemyController& b = Enemy("B", true, {5, 0, 0});
  Tick(3);
  EXPECT_TRUE(BarShown(a));
  EXPECT_FALSE(BarShown(b));
  // A moves from 2 to 8 while B stays at 5. Both are still detected, so the bar switches because
  // of distance and not because A was lost.
  a.transform().SetPosition({8, 0, 0});
  Tick(3);
  EXPECT_FALSE(BarShown(a));
  EXPECT_TRUE(BarShown(b));
}

}  // namespace
