// The warning skills: the warning (facing frozen, marker shown and its animation restarted), the
// release, the end clearing markers and effects; the dash, the jump, the held attack and the hide.
#include "Script/Enemy/Skill/DashSkillModule.h"
#include "Script/Enemy/Skill/HideSkillModule.h"
#include "Script/Enemy/Skill/JumpSkillModule.h"
#include "Script/Enemy/Skill/ToggleSkillModule.h"
#include "Script/UI/PlayerHealthBarController.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/TweenAnimation.h"
#include "game/Enemy/EnemyFixture.h"

namespace {

using namespace gametest;
using namespace Vesk::Gameplay;

class WarningSkillTest : public EnemyFightTest {
 protected:
  // The foe stands at z = 6 and the player at the origin, so facing the player means facing -z.
  // The fist starts switched off and is entry 0 of the driver's damage triggers.
  WarningSkillTest() {
    player = MakePlayer({0, 0, 0});
    foe = MakeFoe("Brute", Stats{.health = 100.f, .attackDelay = 1.f}, {0, 0, 6});
    animator = &HideAnimator(*foe.model);
    foe.driver->animator = animator;
    fist = &engine::GameObject::Create("Fist", &foe.driver->transform());
    fist->SetTag("Damage");
    foe.driver->arrObjDamageTriggers.emplace_back(fist);
    fist->SetActive(false);
  }
  // A marker placed in front of the skill node, with a growing warning animation.
  template <class Skill>
  Skill& Warned(const char* name) {
    // The skill joins the driver's list here, and its remaining links are filled in before the
    // first frame in which the driver can pick it.
    Skill& skill = AddSkill<Skill>(foe, name);
    // A chance of 100 makes the driver's choice certain.
    skill.fltChance = 100.f;
    skill.animator = animator;
    skill.lookAtTarget = foe.look;
    engine::Transform& node = skill.transform();
    engine::GameObject& marker = engine::GameObject::Create("Marker", &node);
    marker.transform().SetLocalPosition({0, 0.05f, 1.5f});
    marker.transform().SetLocalScale({0.2f, 1, 0.2f});
    engine::TweenAnimation& grow = marker.AddComponent<engine::TweenAnimation>();
    grow.animationType = engine::TweenKind::Scale;
    grow.endValueV3 = {1, 1, 1};
    grow.duration = 0.6f;
    // The skill has to start the growth itself. From 0.2 to full size takes 0.6 seconds.
    grow.autoPlay = false;
    marker.SetActive(false);
    skill.objIndicator = &marker;
    skill.tween = &grow;
    engine::ParticleSystem& fx = engine::GameObject::Create("Release", &node).AddComponent<engine::ParticleSystem>();
    // The effect stays silent until the skill releases it, so seeing it play proves the release.
    fx.playOnAwake = false;
    skill.vfxAttackTrigger = &fx;
    return skill;
  }
  Player player;
  Foe foe;
  engine::Animator* animator = nullptr;
  engine::GameObject* fist = nullptr;
};

TEST_F(WarningSkillTest, TheWarningFacesTheTargetFreezesTheFacingAndShowsTheMarkerUntilTheEnd) {
  auto& skill = Warned<ToggleSkillModule>("Slam");
  TickUntilAttacking(foe);
  ASSERT_TRUE(foe.driver->isAttacking);
  EXPECT_EQ(foe.driver->GetSelectedSkill(), &skill);
  EXPECT_TRUE(foe.look->isPause);
  EXPECT_NEAR(foe.model->transform().forward().z, -1.f, 1e-3f) << "turned toward the player";
  engine::GameObject& marker = *skill.objIndicator;
  EXPECT_TRUE(marker.activeSelf());
  EXPECT_EQ(marker.transform().parent(), &skill.transform());
  // The marker sits 1.5 in front of the skill node. With the model turned to -z that is z = 4.5;
  // facing the other way it would be 7.5.
  EXPECT_NEAR(marker.transform().position().z, 6.f - 1.5f, 1e-3f) << "placed between the enemy and the player";
  EXPECT_TRUE(skill.tween->IsPlaying());
  TickSeconds(0.3f);
  // Read at half of the 0.6 seconds. The wide bounds only ask that the growth is under way and not
  // finished.
  float half = marker.transform().localScale().x;
  EXPECT_GT(half, 0.3f);
  EXPECT_LT(half, 0.95f) << "the warning grows over its time";
  // The animation's hit moment is called by hand, to show that ending the attack also switches off
  // a damage trigger that is still on.
  foe.driver->ActivateTrigger(0);
  ASSERT_TRUE(fist->activeSelf());
  foe.driver->OnAttackEnd();
  EXPECT_FALSE(marker.activeSelf());
  EXPECT_FALSE(foe.look->isPause);
  EXPECT_FALSE(fist->activeSelf());
  // The next warning starts the animation over from the small marker.
  foe.driver->TriggerAttack(&skill);
  EXPECT_TRUE(marker.activeSelf());
  EXPECT_NEAR(marker.transform().localScale().x, 0.2f, 1e-3f);
}

TEST_F(WarningSkillTest, ADashRushesItsRangeAlongTheFacingInItsTimeAndLeavesTheMarkerBehind) {
  auto& dash = Warned<DashSkillModule>("Dash");
  dash.fltDashRange = 4.f;
  dash.fltDashTime = 0.5f;
  // The dash takes its direction from the model, which the facing module turns, and not from the
  // enemy's root.
  dash.transRotCheck = &foe.model->transform();
  TickUntilAttacking(foe);
  ASSERT_EQ(foe.driver->GetSelectedSkill(), &dash);
  // Noted before the rush, to check later that the marker stayed on the ground instead of
  // travelling with the enemy.
  const engine::Vec3 markerAt = dash.objIndicator->transform().position();
  foe.driver->ActivateSkill();
  EXPECT_TRUE(dash.vfxAttackTrigger->isPlaying());
  EXPECT_TRUE(animator->IsInState("Idle"));
  // Half of the 0.5 seconds covers half of the range of 4, so the enemy goes from z = 6 to 4. It
  // ends at z = 2.
  TickSeconds(0.25f);
  EXPECT_NEAR(foe.root->transform().position().z, 4.f, 0.25f) << "half way at half time";
  EXPECT_TRUE(foe.driver->isAttacking);
  TickSeconds(0.3f);
  EXPECT_FALSE(foe.driver->isAttacking) << "the rush ended the attack";
  EXPECT_NEAR(foe.root->transform().position().z, 2.f, 0.15f);
  EXPECT_NEAR(foe.root->transform().position().x, 0.f, 1e-3f);
  // The marker has left the skill node, since as its child it would have been carried along by the
  // dash.
  EXPECT_EQ(dash.objIndicator->transform().parent(), nullptr);
  EXPECT_LT(glm::distance(dash.objIndicator->transform().position(), markerAt), 1e-3f);
  EXPECT_FALSE(dash.objIndicator->activeSelf());
}

TEST_F(WarningSkillTest, AJumpLandsOnTheTargetsGroundPointWarnsInFlightAndHurtsAfterLanding) {
  auto& jump = Warned<JumpSkillModule>("Jump");
  jump.fltJumpTime = 0.6f;
  jump.leapHeight = 2.f;
  // The curve peaks at 1 halfway through. Multiplied by the leap height of 2, this puts the enemy
  // near y = 2 after 0.3 of the 0.6 seconds.
  jump.leapCurve = engine::Curve({{0, 0}, {0.5f, 1}, {1, 0}}, engine::Curve::Mode::Linear);
  jump.fltDamageDelayTime = 0.3f;
  auto& zone = engine::GameObject::Create("Zone", &foe.root->transform());
  zone.SetTag("Damage");
  jump.objHitCheck = &zone;
  player.root->transform().SetPosition({1, 3, 0});  // in the air
  TickUntilAttacking(foe);
  ASSERT_EQ(foe.driver->GetSelectedSkill(), &jump);
  // The landing point takes X and Z from the player but a fixed ground height, so a player at y =
  // 3 does not draw the jump into the air.
  EXPECT_EQ(jump.posTarget, engine::Vec3(1, JumpSkillModule::kGroundHeight, 0));
  EXPECT_FALSE(zone.activeSelf());
  EXPECT_TRUE(jump.objIndicator->activeSelf());
  EXPECT_EQ(jump.objIndicator->transform().position(), jump.posTarget);
  TickSeconds(0.3f);
  const engine::Vec3 mid = foe.root->transform().position();
  EXPECT_NEAR(mid.y, 2.f, 0.4f) << "high in the middle of the flight";
  EXPECT_FALSE(zone.activeSelf());
  // 0.65 seconds have now passed, just over the flight time. The damage zone stays on for a
  // further 0.3 seconds, so by 1.0 the attack is over.
  TickSeconds(0.35f);
  EXPECT_TRUE(zone.activeSelf()) << "landed";
  EXPECT_LT(glm::distance(foe.root->transform().position(), jump.posTarget), 0.2f);
  EXPECT_TRUE(foe.driver->isAttacking);
  TickSeconds(0.35f);
  EXPECT_FALSE(foe.driver->isAttacking);
  EXPECT_FALSE(zone.activeSelf());
  EXPECT_FALSE(jump.objIndicator->activeSelf());
}

TEST_F(WarningSkillTest, AJumpWhoseSensorLostItsTargetEndsAtOnceWithoutMoving) {
  auto& jump = Warned<JumpSkillModule>("Jump");
  player.root->SetActive(false);
  // These frames let the sensor drop the player who has been switched off.
  Tick(2);
  jump.attackChecker = foe.driver;
  // The attack is started by hand, because a driver with no target in sight would not be relied on
  // to choose it.
  foe.driver->TriggerAttack(&jump);
  EXPECT_FALSE(foe.driver->isAttacking) << "not held for ever";
  // The full delay of 1 second is set again, so a jump that came to nothing still counts as a
  // finished attack.
  EXPECT_FLOAT_EQ(foe.driver->fltAttackCountDown, 1.f);
  EXPECT_EQ(foe.root->transform().position(), engine::Vec3(0, 0, 6));
  EXPECT_FALSE(jump.objIndicator->activeSelf());
}

TEST_F(WarningSkillTest, TheHeldAttackKeepsItsBoolForItsDurationThenClearsIt) {
  auto& hold = Warned<ToggleSkillModule>("Hold");
  hold.strTrigger = "Hold";
  auto& effect = engine::GameObject::Create("Spin", &hold.transform());
  hold.objVfxSkill = &effect;
  effect.SetActive(false);
  TickUntilAttacking(foe);
  foe.driver->ActivateSkill();
  EXPECT_TRUE(animator->GetBool("Hold"));
  EXPECT_TRUE(effect.activeSelf());
  // The hold lasts about 2 seconds: the bool is still set after 1.9 and cleared by 2.05.
  TickSeconds(1.9f);
  EXPECT_TRUE(animator->GetBool("Hold"));
  TickSeconds(0.15f);
  EXPECT_FALSE(animator->GetBool("Hold"));
  EXPECT_FALSE(effect.activeSelf());
  EXPECT_FALSE(foe.driver->isAttacking);
}

TEST_F(WarningSkillTest, AKilledHolderStopsAtOnceAndItsPendingStopCannotCutTheNextAttack) {
  auto& hold = Warned<ToggleSkillModule>("Hold");
  TickUntilAttacking(foe);
  foe.driver->ActivateSkill();
  TickSeconds(1.f);
  foe.driver->OnAttackEnd();  // as a killing hit does
  // The second attack begins 1 second after the first was released. The first one's stop was due
  // at 2 seconds and the second one's is due at 3, so at 2.5 the attack must still run, and by 3.1
  // it must have ended.
  foe.driver->TriggerAttack(&hold);
  foe.driver->ActivateSkill();
  TickSeconds(1.5f);
  EXPECT_TRUE(foe.driver->isAttacking) << "the first attack's stop was cancelled";
  TickSeconds(0.6f);
  EXPECT_FALSE(foe.driver->isAttacking);
}

TEST_F(WarningSkillTest, HidingHalvesEveryHitForThreeSecondsThenRestoresFullDamage) {
  auto& hide = AddSkill<HideSkillModule>(foe, "Hide");
  hide.animator = animator;
  Fighter hero = MakeFighter("Hero", Stats{.power = 20.f});
  TickUntilAttacking(foe);
  ASSERT_EQ(hide.hitCheckerModule.get(), foe.hit);
  ASSERT_EQ(foe.driver->GetSelectedSkill(), &hide) << "chance 100 by default";
  // The animator needs a frame to move from Idle to the Hide state after the bool is set.
  Tick();
  EXPECT_TRUE(hide.IsHide());
  foe.hit->TriggerDamage(*hero.fist);
  // A hit of 20 counts as 10 while hiding, so the health goes from 100 to 90 and then 80. Once the
  // hide is over, the same hit takes the full 20 and leaves 60.
  EXPECT_FLOAT_EQ(foe.status->fltCurrentHealth, 90.f);
  TickSeconds(2.5f);
  foe.hit->TriggerDamage(*hero.fist);
  EXPECT_FLOAT_EQ(foe.status->fltCurrentHealth, 80.f);
  // This brings the total to just over 3.1 seconds, past the end of the hide.
  TickSeconds(0.6f);
  EXPECT_FALSE(foe.driver->isAttacking);
  EXPECT_FALSE(animator->GetBool("Hide"));
  foe.hit->TriggerDamage(*hero.fist);
  EXPECT_FLOAT_EQ(foe.status->fltCurrentHealth, 60.f);
}

}  // namespace

namespace {

using namespace gametest;
using namespace Vesk::Gameplay;

TEST_F(WarningSkillTest, ASkillAskedToHideThePlayersBarHidesItFromItsStartToItsEndAndAJumpNever) {
  auto& bar = engine::GameObject::Create("PlayerBar", &player.root->transform());
  // The skill reaches the bar through the player's controller, so the link must be in place before
  // the attack starts.
  player.controller->playerHUD = &bar.AddComponent<PlayerHealthBarController>();
  auto& dash = Warned<DashSkillModule>("Dash");
  dash.doHidePlayerHUD = true;
  dash.transRotCheck = &foe.model->transform();
  TickUntilAttacking(foe);
  ASSERT_EQ(foe.driver->GetSelectedSkill(), &dash);
  EXPECT_FALSE(bar.activeSelf()) << "hidden from the start step";
  foe.driver->ActivateSkill();
  TickSeconds(0.5f);
  EXPECT_FALSE(bar.activeSelf());
  TickSeconds(0.6f);
  ASSERT_FALSE(foe.driver->isAttacking);
  EXPECT_TRUE(bar.activeSelf()) << "shown again by the end step";

  // The dash stays in the driver's list, so its chance is set to 0 to leave the jump as the
  // choice.
  dash.fltChance = 0.f;
  auto& jump = Warned<JumpSkillModule>("Jump");
  jump.doHidePlayerHUD = true;
  // Clearing the wait left by the dash lets the next attack start within the one-second limit of
  // `TickUntilAttacking`.
  foe.driver->fltAttackCountDown = 0.f;
  TickUntilAttacking(foe);
  ASSERT_EQ(foe.driver->GetSelectedSkill(), &jump);
  // The jump has the same flag set as the dash, yet the bar stays visible, so the flag alone does
  // not hide it.
  EXPECT_TRUE(bar.activeSelf()) << "a jump runs no base start step";
}

}  // namespace
