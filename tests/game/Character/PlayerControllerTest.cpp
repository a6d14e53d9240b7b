/*
 * Puts the player controller through a small live scene: taking over the fighter's statistics,
 * permission to attack, death and continue, the place of revival, the nearest enemy's bar and the
 * HUD switch. Build() assembles the scene before the first Tick, since the controller picks up
 * what was assigned to it when its start runs. A test then pushes events in through calls such as
 * SetCurrentHealth, TriggerDamage, Continue or LevelComplete, ticks where the effect needs frames,
 * and reads the shared fixture pointers. The revival fixture calls Build() itself and adds ground,
 * a kill volume and a physics body.
 */
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "Script/Enemy/DeathOnTouchModule.h"
#include "Script/Room/GuidePoint.h"
#include "Script/UI/MiniHealthBarController.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/PlayerHealthBarController.h"
#include "Script/UI/UIController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Slider.h"
#include "game/FighterFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::CharacterUpgradeModule;
using Vesk::Gameplay::MiniHealthBarController;

// The player: controller, own statistics and damage intake on one object, one fighter to pick.
class PlayerControllerTest : public FighterTest {
 protected:
  // Call it once, before the first Tick: the fighter list and the start flag are set after
  // AddComponent returns, so they are in place only for what the controller does from the first
  // frame on.
  void Build(bool disableAttackAtStart = false) {
    Playing();
    auto& hud = engine::GameObject::Create("Hud");
    ui_ = &hud.AddComponent<Vesk::UI::UIController>();
    auto& panel = engine::GameObject::Create("PanelContinue", &hud.transform());
    ui_->panelContinue = &panel.AddComponent<Vesk::UI::PanelContinueController>();
    panel.SetActive(false);

    player_ = &engine::GameObject::Create("Player");
    status_ = &player_->AddComponent<CharacterStatusModule>();
    Apply(*status_, Stats{.health = 5.f, .power = 1.f});  // whatever the scene put here
    hit_ = &player_->AddComponent<GetHitCheckerModule>();
    auto& fighter = engine::GameObject::Create("Fighter", &player_->transform());
    fighterStatus_ = &fighter.AddComponent<CharacterStatusModule>();
    // Health and power differ from the 5 and 1 given to the player above, so a copied statistic
    // can't be mistaken for a left-over one.
    Apply(*fighterStatus_, Stats{.health = 120.f, .power = 12.f, .moveSpeed = 6.f});
    fighter.AddComponent<CharacterUpgradeModule>();
    fighter.SetActive(false);
    controller_ = &player_->AddComponent<CharacterController>();
    controller_->arrCharacters.push_back(fighterStatus_);
    controller_->disablePlayerAttackAtStart = disableAttackAtStart;
  }

  Target MakeEnemyWithBar(const std::string& name, const engine::Vec3& at) {
    auto& root = engine::GameObject::Create(name);
    root.SetTag("Enemy");
    root.transform().SetPosition(at);
    root.AddComponent<engine::Rigidbody>().useGravity = false;
    root.AddComponent<engine::SphereCollider>().radius = 0.5f;
    auto& status = root.AddComponent<CharacterStatusModule>();
    status.fltHealth = 50.f;
    auto& bar = engine::GameObject::Create("Bar", &root.transform());
    auto& mini = bar.AddComponent<MiniHealthBarController>();
    auto& slider = engine::GameObject::Create("Slider", &bar.transform());
    mini.sliderHealth = &slider.AddComponent<engine::Slider>();
    root.AddComponent<EnemyController>();
    // The last two members of Target stay null, so tests may use only root and status of this
    // enemy.
    return {&root, &status, nullptr, nullptr};
  }
  // Looks at the slider object's own active flag, not at the bar object around it. The pointers on
  // the way are used unchecked, so the enemy has to come from MakeEnemyWithBar.
  static bool BarShown(const Target& enemy) {
    return enemy.root->GetComponentInChildren<MiniHealthBarController>(true)->sliderHealth->gameObject().activeSelf();
  }

  Vesk::UI::UIController* ui_ = nullptr;
  engine::GameObject* player_ = nullptr;
  CharacterStatusModule* status_ = nullptr;
  CharacterStatusModule* fighterStatus_ = nullptr;
  GetHitCheckerModule* hit_ = nullptr;
  CharacterController* controller_ = nullptr;
};

TEST_F(PlayerControllerTest, StartTakesTheFightersStatisticsAndAllowsAttackingAfterTheFirstFrame) {
  Build();
  EXPECT_EQ(CharacterController::instance.get(), controller_);
  EXPECT_FALSE(controller_->canAttack);
  Tick();
  EXPECT_TRUE(fighterStatus_->gameObject().activeSelf());
  EXPECT_EQ(controller_->statusSelectedCharacter.get(), fighterStatus_);
  EXPECT_EQ(controller_->upgrade.get(), fighterStatus_->GetComponent<CharacterUpgradeModule>());
  EXPECT_EQ(status_->fltHealth, 120.f);
  EXPECT_EQ(status_->fltPower, 12.f);
  EXPECT_EQ(status_->fltMoveSpeed, 6.f);
  EXPECT_EQ(status_->CurrentHealth(), 120.f);  // full health of the fighter, whichever start ran first
  EXPECT_TRUE(controller_->canAttack);
  EXPECT_FALSE(controller_->canSkill);
}

TEST_F(PlayerControllerTest, AttackingCanStayForbiddenUntilARoomAllowsIt) {
  Build(true);
  Tick(3);
  EXPECT_FALSE(controller_->canAttack);
}

TEST_F(PlayerControllerTest, DeathStopsPlayAndOpensTheContinueOffer) {
  Build();
  Tick();
  // isDead has to be set within this call; the end of play and the open panel are looked for one
  // frame later.
  status_->SetCurrentHealth(0.f);
  ASSERT_TRUE(status_->isDead);
  Tick();
  EXPECT_FALSE(manager_->isGamePlay);
  EXPECT_TRUE(ui_->panelContinue->gameObject().activeSelf());
}

TEST_F(PlayerControllerTest, DeathAfterTheEndRoomOpensNoOffer) {
  Build();
  Tick();
  // Has to come before the death: the completed room is what keeps the same drop to zero health
  // from stopping play.
  controller_->LevelComplete();
  EXPECT_TRUE(controller_->isRoomComplete);
  status_->SetCurrentHealth(0.f);
  Tick(2);
  EXPECT_TRUE(manager_->isGamePlay);
  EXPECT_FALSE(ui_->panelContinue->gameObject().activeSelf());
}

TEST_F(PlayerControllerTest, AfterTheEndRoomTheModelTurnsToFaceTheCamera) {
  Build();
  auto& model = engine::GameObject::Create("Model", &player_->transform());
  controller_->goModel = &model;
  Tick();
  controller_->LevelComplete();
  Tick(60);
  engine::Vec3 angles = model.transform().localEulerAngles();
  EXPECT_NEAR(angles.y, 180.f, 0.5f);
}

TEST_F(PlayerControllerTest, AContinueRevivesWithThreeSecondsOfInvincibility) {
  Build();
  Fighter brute = MakeFighter("Brute", Stats{.power = 10.f}, {5, 0, 0});
  Tick();
  status_->SetCurrentHealth(0.f);
  Tick();
  ASSERT_FALSE(manager_->isGamePlay);
  controller_->Continue();
  EXPECT_TRUE(manager_->isGamePlay);
  EXPECT_FALSE(status_->isDead);
  EXPECT_EQ(status_->CurrentHealth(), 120.f);
  // 2.9 seconds lie just inside the three, and 0.2 more make 3.1, just outside. The fist is handed
  // over directly, so the brute's distance doesn't matter; its power of 10 then turns 120 into
  // 110.
  TickSeconds(2.9f);
  hit_->TriggerDamage(*brute.fist);
  EXPECT_EQ(status_->CurrentHealth(), 120.f);
  TickSeconds(0.2f);
  hit_->TriggerDamage(*brute.fist);
  EXPECT_EQ(status_->CurrentHealth(), 110.f);
}

TEST_F(PlayerControllerTest, ASecondContinueRestartsTheInvincibleTime) {
  Build();
  Fighter brute = MakeFighter("Brute", Stats{.power = 10.f}, {5, 0, 0});
  Tick();
  // The player is alive here: Continue() starts the invincible time without a death before it.
  controller_->Continue();
  TickSeconds(2.f);
  controller_->Continue();
  TickSeconds(2.f);  // four seconds after the first continue, two after the second
  hit_->TriggerDamage(*brute.fist);
  EXPECT_EQ(status_->CurrentHealth(), 120.f);
  TickSeconds(1.2f);
  hit_->TriggerDamage(*brute.fist);
  EXPECT_EQ(status_->CurrentHealth(), 110.f);
}

// A floor with a pit (a kill volume) four units along x, and the player's body on it.
class PlayerRevivalTest : public PlayerControllerTest {
 protected:
  // Build() runs here, so tests of this fixture must not call it again. The body is added after
  // the controller but still before any frame.
  PlayerRevivalTest() {
    Build();
    auto& floor = engine::GameObject::Create("Floor");
    floor.SetLayer(engine::LayerMask::NameToLayer("Ground"));
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().size = engine::Vec3(30.f, 1.f, 30.f);
    auto& pit = engine::GameObject::Create("Pit");
    pit.transform().SetPosition({4.f, 0.3f, 0});
    auto& box = pit.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Covers x = 3 to 5 and y = 0 to 0.6. The body's sphere of radius 0.4 therefore touches it
    // from about x = 2.6 on.
    box.size = engine::Vec3(2.f, 0.6f, 2.f);
    pit.AddComponent<Vesk::Gameplay::DeathOnTouchModule>();
    body_ = &player_->AddComponent<engine::Rigidbody>();
    body_->useGravity = false;
    player_->AddComponent<engine::SphereCollider>().radius = 0.4f;
  }
  // Walks the body in steps along x (a step a frame), as far as `to`.
  void WalkTo(float to) {
    // x is counted by the loop and not read back, so a body moved during a Tick is put back on the
    // path at the next step. std::min ends the walk exactly at `to`; a body already there or
    // beyond doesn't move.
    for (float x = body_->position().x; x < to; x += 0.2f) {
      body_->SetPosition({std::min(x + 0.2f, to), 0, 0});
      Tick();
    }
  }
  engine::Rigidbody* body_ = nullptr;
};

TEST_F(PlayerRevivalTest, APaidContinueRevivesOnTheLastSafeGroundAndTheKillVolumeSparesTheInvincible) {
  manager_->GetGem(200);
  Tick(2);
  WalkTo(4.f);  // into the pit
  Tick(2);
  ASSERT_TRUE(status_->isDead);
  ASSERT_FALSE(manager_->isGamePlay);
  ui_->panelContinue->ContinueUseGem();
  EXPECT_EQ(manager_->intGemHave, 100);
  const engine::Vec3 at = body_->position();
  // 4 is the pit's centre and 1 half its width: the bound is the near edge at x = 3, less the
  // clearance, with 0.01 for rounding.
  EXPECT_LT(at.x, 4.f - 1.f - Vesk::Gameplay::SafeGround::kClearance + 0.01f) << "back where no volume reaches";
  EXPECT_GT(at.x, 1.f) << "the last floor it stood on, not the start";
  TickSeconds(1.f);
  EXPECT_FALSE(status_->isDead);
  EXPECT_TRUE(manager_->isGamePlay);
  // Walking into the pit while invincible is survived, staying in it past the invincibility not.
  WalkTo(4.f);
  TickSeconds(0.5f);
  EXPECT_FALSE(status_->isDead);
  // 1 + 0.5 + 2 = 3.5 seconds since the continue even without the walk, which is past the
  // invincible time.
  TickSeconds(2.f);
  EXPECT_TRUE(status_->isDead);
  EXPECT_EQ(manager_->intGemHave, 100) << "one continue, paid once";
}

TEST_F(PlayerRevivalTest, WithNoSafeGroundSeenTheRevivalIsAtTheGuidePointOfTheRoomInPlay) {
  auto& room = engine::GameObject::Create("Room");
  auto& guide = engine::GameObject::Create("Guide", &room.transform());
  guide.transform().SetPosition({-6.f, 0, 2.f});
  guide.AddComponent<Vesk::Gameplay::GuidePoint>();
  guide.SetActive(false);  // reached already: it switched itself off
  // The decoy: this guide point is active itself but its room is not, and at (3, 3) it is much
  // nearer to the body than the one at (-6, 2). Choosing by distance or by the guide's own flag
  // would revive the player here.
  auto& sunk = engine::GameObject::Create("SunkRoom");
  auto& far = engine::GameObject::Create("Guide", &sunk.transform());
  far.transform().SetPosition({3.f, 0, 3.f});
  far.AddComponent<Vesk::Gameplay::GuidePoint>();
  sunk.SetActive(false);
  body_->SetPosition({4.f, 0, 0});  // it starts in the pit
  Tick(3);
  ASSERT_TRUE(status_->isDead);
  controller_->Continue();
  const engine::Vec3 at = body_->position();
  EXPECT_NEAR(at.x, -6.f, 1e-3f);
  EXPECT_NEAR(at.z, 2.f, 1e-3f);
  Tick(5);
  EXPECT_FALSE(status_->isDead);
}

TEST_F(PlayerControllerTest, AContinueEndsTheAttackThatDeathCutShort) {
  Build();
  auto& attack = player_->AddComponent<AttackCheckerModule>();
  attack.isCharacter = false;
  Tick();
  attack.TriggerAttack(nullptr);  // its end would come from an event late in the animation
  status_->SetCurrentHealth(0.f);
  Tick();
  // Makes sure that death alone leaves the attack running, so the change below is the work of
  // Continue().
  ASSERT_TRUE(attack.isAttacking);
  controller_->Continue();
  EXPECT_FALSE(attack.isAttacking) << "the revived fighter can punch again";
}

TEST_F(PlayerControllerTest, TheNearestEnemysBarIsShownAndTheOtherHidden) {
  Build();
  auto& range = engine::GameObject::Create("Range", &player_->transform());
  auto& sensor = range.AddComponent<engine::DetectionSensor>();
  sensor.radius = 10.f;
  sensor.tagFilter = "Enemy";
  controller_->sensor = &sensor;
  Target near = MakeEnemyWithBar("Near", {0, 0, 2});
  Target far = MakeEnemyWithBar("Far", {0, 0, 5});
  Tick(3);
  EXPECT_EQ(controller_->nearestEnemy.get(), near.root->GetComponent<EnemyController>());
  EXPECT_TRUE(BarShown(near));
  EXPECT_FALSE(BarShown(far));
  // The variables keep their first names while the distances swap to 1 and 6. Both places are
  // within the sensor's radius of 10, so the choice has to be made afresh from the distances.
  far.root->transform().SetPosition({0, 0, 1});
  near.root->transform().SetPosition({0, 0, 6});
  Tick(3);
  EXPECT_EQ(controller_->nearestEnemy.get(), far.root->GetComponent<EnemyController>());
  EXPECT_TRUE(BarShown(far));
  EXPECT_FALSE(BarShown(near));
}

TEST_F(PlayerControllerTest, TheHudSwitchHidesAndShowsThePlayersBar) {
  Build();
  auto& barObject = engine::GameObject::Create("PlayerBar", &player_->transform());
  auto& bar = barObject.AddComponent<Vesk::Gameplay::PlayerHealthBarController>();
  controller_->playerHUD = &bar;
  Tick();
  // No Tick follows either call: the switch has to act at once, in both directions.
  controller_->SetHud(false);
  EXPECT_FALSE(barObject.activeSelf());
  controller_->SetHud(true);
  EXPECT_TRUE(barObject.activeSelf());
}

}  // namespace
