/*
 * Checks what a contact does to the one who is struck: health, cool-down, the thrown body, the
 * combo, the number shown, the sound and the victim's own attack. A typical test makes an attacker
 * and a target, runs a Tick so that their components are ready, and hands the attacker's fist to
 * the target's TriggerDamage; the test with two colliders goes through physics instead. The fist
 * leads to the attacker, whose power and critical chance set the blow, while the target's block,
 * evasion, invincibility and cool-down decide what comes of it. Because a hit that lands closes
 * the intake for a while, tests that strike the same target again let time pass in between, unless
 * the cool-down itself is being tested.
 */
#include <cmath>

#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "Script/UI/UIController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "game/FighterFixture.h"

namespace {

using namespace gametest;
using engine::Vec3;

class HitTest : public FighterTest {
 protected:
  // Play is started before any fighter is made. A derived fixture with a SetUp of its own has to
  // call this one first.
  void SetUp() override { Playing(); }
};

TEST_F(HitTest, DamageIsPowerLessTheBlockAndDoublesOnACriticalHit) {
  // The wanted damage is power, raised by the critical percentage if the hit is critical, less the
  // blocked percentage. Second row: 10 raised by 100 percent is 20, and a block of 50 percent
  // leaves 10. Third row: 10 raised by 50 percent is 15.
  struct Case {
    float power, critChance, critDamage, block, want;
  } cases[] = {
      {10.f, 0.f, 100.f, 50.f, 5.f},     // block halves the hit
      {10.f, 100.f, 100.f, 50.f, 10.f},  // a critical hit doubles it first
      {10.f, 100.f, 50.f, 0.f, 15.f},    // critical damage in percent of power
      {8.f, 0.f, 100.f, 100.f, 0.f},     // a full block
      {8.f, 0.f, 100.f, 0.f, 8.f},
  };
  // A new pair for each case means that neither lost health nor a running cool-down carries over.
  for (const Case& c : cases) {
    Fighter hero =
        MakeFighter("Hero", Stats{.power = c.power, .criticalChance = c.critChance, .criticalDamage = c.critDamage});
    Target dummy = MakeEnemy("Dummy", Stats{.health = 100.f});
    dummy.hit->fltDamageBlock = c.block;
    Tick();
    dummy.hit->TriggerDamage(*hero.fist);
    EXPECT_FLOAT_EQ(dummy.hit->fltDamageGet, c.want) << "power " << c.power << " block " << c.block;
    EXPECT_FLOAT_EQ(dummy.status->CurrentHealth(), 100.f - c.want);
    // The chances in the table are 0 or 100 percent, so the roll is certain and the flag can be
    // foretold.
    EXPECT_EQ(hero.attack->isCritical, c.critChance >= 100.f);
  }
}

TEST_F(HitTest, OnlyDamageTaggedObjectsHurt) {
  Fighter hero = MakeFighter("Hero", Stats{});
  Target dummy = MakeEnemy("Dummy", Stats{});
  Tick();
  // The fist still belongs to the hero; just its tag changes, so the refusal rests on the tag. The
  // intake also stays open, which means the tag is checked before a cool-down starts.
  hero.fist->SetTag("Untagged");
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(dummy.status->CurrentHealth(), 100.f);
  EXPECT_TRUE(dummy.hit->isDamageAble);
}

TEST_F(HitTest, AnEvadedHitChangesNothingNotEvenTheCoolDown) {
  Combo& combo = MakeCombo();
  Fighter hero = MakeFighter("Hero", Stats{});
  // An evasion of 100 percent makes the dodge certain, so the test does not hang on a random roll.
  Target dummy = MakeEnemy("Dummy", Stats{.evasion = 100.f});
  Tick();
  for (int i = 0; i < 5; ++i) dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(dummy.status->CurrentHealth(), 100.f);
  EXPECT_TRUE(dummy.hit->isDamageAble);
  EXPECT_EQ(dummy.hit->fltDamageCountDown, 0.f);
  EXPECT_EQ(combo.intCurrentCombo, 0);
  dummy.status->fltEvasion = 0.f;  // the very next contact lands
  // No time has passed since the dodges, so this contact can land only if none of them started a
  // cool-down.
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(dummy.status->CurrentHealth(), 90.f);
}

TEST_F(HitTest, AHitStartsACoolDownThatIgnoresFurtherContacts) {
  Fighter hero = MakeFighter("Hero", Stats{});
  Target dummy = MakeEnemy("Dummy", Stats{});
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  // Struck in the same frame as the first contact, so the cool-down must begin within the first
  // call and not at the next Tick.
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(dummy.status->CurrentHealth(), 90.f);
  TickSeconds(0.1f);
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(dummy.status->CurrentHealth(), 90.f);
  // Now 0.25 seconds have passed since the hit. The default cool-down therefore has to end
  // somewhere between 0.1 and 0.25 seconds.
  TickSeconds(0.15f);
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(dummy.status->CurrentHealth(), 80.f);
}

TEST_F(HitTest, TwoDamageCollidersTouchingInOneStepCauseOneHit) {
  Fighter hero = MakeFighter("Hero", Stats{}, {0, 0, 0});
  auto& second = engine::GameObject::Create("HeroFist2", &hero.root->transform());
  second.SetTag("Damage");
  hero.attack->arrObjDamageTriggers.push_back(&second);
  for (engine::GameObject* fist : hero.attack->arrObjDamageTriggers) {
    // Both colliders sit at the same spot, so they meet the dummy in the same physics step.
    fist->transform().SetLocalPosition({0, 0, 2});
    auto& c = fist->AddComponent<engine::SphereCollider>();
    c.isTrigger = true;
    c.radius = 0.3f;
    // Kept off while the scene settles for three frames; otherwise a fist might touch the dummy
    // before the attack begins.
    fist->SetActive(false);
  }
  Target dummy = MakeEnemy("Dummy", Stats{});
  Tick(3);
  // The attack is set up by hand. No Tick may come between the two activations, or the colliders
  // would arrive in different steps and the test would miss its point.
  hero.attack->isAttacking = true;
  hero.attack->ActivateTrigger(0);
  hero.attack->ActivateTrigger(1);
  Tick(3);
  EXPECT_EQ(dummy.status->CurrentHealth(), 90.f);
}

TEST_F(HitTest, KnockBackPushesTheBodyAwayFromTheDamageObject) {
  Fighter hero = MakeFighter("Hero", Stats{.knockback = 6.f});
  // With the fist at the hero's own origin, the line to the dummy runs straight along z. The whole
  // knockback of 6 then shows on that one axis.
  hero.fist->transform().SetLocalPosition({0, 0, 0});
  Target dummy = MakeEnemy("Dummy", Stats{}, {0, 0, 2});
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  Vec3 v = dummy.body->velocity();
  EXPECT_NEAR(v.x, 0.f, 1e-4f);
  EXPECT_NEAR(v.z, 6.f, 1e-3f);
}

TEST_F(HitTest, AKillThrowsTheBodyAwayAndUpWhenNotAimedAtTheCamera) {
  // Power 200 against a health of 100 makes the first blow a kill.
  Fighter hero = MakeFighter("Hero", Stats{.power = 200.f});
  hero.fist->transform().SetLocalPosition({0, 0, 0});
  Target dummy = MakeEnemy("Dummy", Stats{}, {0, 0, 3});
  dummy.hit->fltChanceKnockbackToCamera = 0.f;
  // Mass and gravity are set to the opposite of what a kill should leave, so the checks below
  // prove that the kill changed them.
  dummy.body->mass = 100.f;
  dummy.body->useGravity = false;
  MakeCamera({0, 5, -10});
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  ASSERT_TRUE(dummy.status->isDead);
  EXPECT_EQ(dummy.body->mass, 1.f);
  EXPECT_TRUE(dummy.body->useGravity);
  Vec3 v = dummy.body->velocity();
  // The body lies 3 units away along z and the throw adds 4 upward. That vector has length 5, so a
  // speed of 1000 splits into 800 up and 600 away.
  Vec3 want = glm::normalize(Vec3(0, 4, 3)) * 1000.f;
  EXPECT_NEAR(v.y, want.y, 0.5f);
  EXPECT_NEAR(v.z, want.z, 0.5f);
}

TEST_F(HitTest, ACriticalKillAlwaysThrowsTheBodyAtTheCameraWithoutPlacingItThere) {
  Fighter hero = MakeFighter("Hero", Stats{.power = 200.f, .criticalChance = 100.f});
  Target dummy = MakeEnemy("Dummy", Stats{}, {0, 0, 3});
  // A chance of zero rules out the random throw at the camera, so the critical hit alone must
  // bring it about.
  dummy.hit->fltChanceKnockbackToCamera = 0.f;
  MakeCamera({1, 5, -10});
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  ASSERT_TRUE(dummy.status->isDead);
  EXPECT_NEAR(glm::distance(dummy.root->transform().position(), Vec3(0, 0, 3)), 0.f, 1e-4f);
  // The way from the body at (0, 0, 3) to the camera at (1, 5, -10) is (1, 5, -13). The throw aims
  // 2 units above the camera, which makes the height 7.
  const Vec3 want = glm::normalize(Vec3(1, 5 + 2, -13)) * 1000.f;
  EXPECT_NEAR(glm::distance(dummy.body->velocity(), want), 0.f, 1.f);
}

TEST_F(HitTest, AKillAimedAtTheCameraFliesTowardIt) {
  Fighter hero = MakeFighter("Hero", Stats{.power = 200.f});
  Target dummy = MakeEnemy("Dummy", Stats{}, {0, 0, 10});
  // The hit is not critical here; the chance of 100 percent is what sends the body to the camera.
  dummy.hit->fltChanceKnockbackToCamera = 100.f;
  MakeCamera({0, 8, -10});
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  Vec3 v = dummy.body->velocity();
  // The direction (0, 10, -20) has a length of about 22.4, so the speed of 1000 comes to roughly
  // 447 up and 894 toward the camera.
  Vec3 want = glm::normalize(Vec3(0, 8 + 2, -20)) * 1000.f;
  EXPECT_NEAR(v.y, want.y, 1.f);
  EXPECT_NEAR(v.z, want.z, 1.f);
  EXPECT_NEAR(dummy.root->transform().position().z, 10.f, 1e-3f);  // pushed, not placed
}

TEST_F(HitTest, ADamageObjectWithoutAttackerDealsNothingButStartsTheCoolDown) {
  Target dummy = MakeEnemy("Dummy", Stats{});
  auto& spike = engine::GameObject::Create("Spike");
  // The tag lets the contact through, but no attack stands behind the spike, so there is no power
  // to deal.
  spike.SetTag("Damage");
  Tick();
  dummy.hit->TriggerDamage(spike);
  EXPECT_EQ(dummy.status->CurrentHealth(), 100.f);
  EXPECT_FALSE(dummy.hit->isDamageAble);
}

TEST_F(HitTest, ADeadBodyTouchedWithoutAttackerIsNotThrownAtTheCamera) {
  Target dummy = MakeEnemy("Dummy", Stats{}, {0, 0, 3});
  dummy.hit->fltChanceKnockbackToCamera = 0.f;
  MakeCamera({0, 5, -10});
  auto& spike = engine::GameObject::Create("Spike");
  spike.SetTag("Damage");
  Tick();
  // Health is emptied by hand, so the touch meets a body that no attacker has struck down.
  dummy.status->SetCurrentHealth(0.f);
  dummy.hit->TriggerDamage(spike);
  EXPECT_NEAR(dummy.root->transform().position().z, 3.f, 1e-4f);
  EXPECT_GT(dummy.body->velocity().y, 0.f);  // thrown up and away instead
}

TEST_F(HitTest, HitsOnEnemiesRaiseTheComboAndAHitOnThePlayerBreaksIt) {
  Combo& combo = MakeCombo();
  // Power 1 keeps the dummy alive through all three blows, so the combo counts hits and not a
  // kill.
  Fighter hero = MakeFighter("Hero", Stats{.power = 1.f});
  Fighter brute = MakeFighter("Brute", Stats{.power = 1.f});
  Target dummy = MakeEnemy("Dummy", Stats{});
  Target player = MakeEnemy("Player", Stats{}, {5, 0, 0});
  // The tag is what makes this target the player. It is built just like the enemy, yet a hit on it
  // ends the combo instead of raising it.
  player.root->SetTag("Player");
  player.hit->damageNumber = &player.root->AddComponent<engine::DamageNumberSpawner>();
  Tick();
  for (int i = 0; i < 3; ++i) {
    dummy.hit->TriggerDamage(*hero.fist);
    // A quarter second outlasts the cool-down, so each of the three blows lands and counts.
    TickSeconds(0.25f);
  }
  EXPECT_EQ(combo.intCurrentCombo, 3);
  player.hit->TriggerDamage(*brute.fist);
  EXPECT_EQ(combo.intCurrentCombo, 0);
  // Breaking the combo clears the current count but must leave the best one standing.
  EXPECT_EQ(combo.intBestCombo, 3);
  EXPECT_EQ(player.hit->damageNumber->liveCount(), 1);
}

TEST_F(HitTest, AHitOnAnEnemyShowsItsNumberOnTheHudsSharedSpawner) {
  // The damage intake knows nothing of the HUD: it tells of the damage, and the HUD shows it.
  auto& hud = engine::GameObject::Create("HUD").AddComponent<Vesk::UI::UIController>();
  hud.damageNumber =
      &engine::GameObject::Create("Numbers", &hud.transform()).AddComponent<engine::DamageNumberSpawner>();
  Fighter hero = MakeFighter("Hero", Stats{.power = 7.f});
  Target dummy = MakeEnemy("Dummy", Stats{});
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  // Asserted and not merely expected, because the next line reads the first element.
  ASSERT_EQ(hud.damageNumber->liveNumbers().size(), 1u);
  EXPECT_EQ(hud.damageNumber->liveNumbers()[0].str(), "7");
}

TEST_F(HitTest, ACriticalHitOnAnEnemyReachesTheHudAsCritical) {
  struct Case {
    float criticalChance;  // percent
    bool critical;
  };
  for (const Case c : {Case{0.f, false}, Case{100.f, true}}) {
    SCOPED_TRACE(c.criticalChance);
    auto& hud = engine::GameObject::Create("HUD").AddComponent<Vesk::UI::UIController>();
    auto& numbers = engine::GameObject::Create("Numbers", &hud.transform()).AddComponent<engine::DamageNumberSpawner>();
    hud.damageNumber = &numbers;
    Fighter hero = MakeFighter("Hero", Stats{.power = 7.f, .criticalChance = c.criticalChance});
    Target dummy = MakeEnemy("Dummy", Stats{});
    Tick();
    dummy.hit->TriggerDamage(*hero.fist);
    ASSERT_EQ(numbers.liveNumbers().size(), 1u);
    const engine::DamageNumber& shown = numbers.liveNumbers()[0];
    // The wanted size and colour come from the spawner's own values, so tuning them does not break
    // the test.
    EXPECT_FLOAT_EQ(shown.scale,
                    c.critical ? numbers.fltScale * engine::DamageNumberSpawner::kCriticalScale : numbers.fltScale);
    EXPECT_EQ(shown.color.g, c.critical ? engine::DamageNumberSpawner::kCriticalColor.g : numbers.color.g);
    // The whole scene of this case goes, with a Tick to finish the removal, so that the next blow
    // finds a single HUD and its number is counted once.
    engine::Destroy(hud.gameObject());
    engine::Destroy(*hero.root);
    engine::Destroy(*dummy.root);
    Tick();
  }
}

TEST_F(HitTest, InvincibilityIgnoresEveryHit) {
  Fighter hero = MakeFighter("Hero", Stats{});
  Target dummy = MakeEnemy("Dummy", Stats{});
  dummy.hit->SetInvi(true);
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(dummy.status->CurrentHealth(), 100.f);
  // As with a dodge, the refused hit leaves the intake open: invincibility is asked before the
  // cool-down starts.
  EXPECT_TRUE(dummy.hit->isDamageAble);
}

// A victim that is itself attacking.
class CounterHitTest : public HitTest {
 protected:
  Fighter hero_{};
  Target victim_{};
  // The victim's own attack, which a blow from hero_ may cut short. The pointers are filled in
  // SetUp and belong to components on the victim.
  AttackCheckerModule* own_ = nullptr;
  ScriptedSkill* skill_ = nullptr;

  void SetUp() override {
    HitTest::SetUp();
    hero_ = MakeFighter("Hero", Stats{.power = 10.f});
    // The attack delay of 0.5 is the countdown a cancelled attack should be left with.
    victim_ = MakeEnemy("Victim", Stats{.health = 100.f, .attackDelay = 0.5f});
    auto& fist = engine::GameObject::Create("VictimFist", &victim_.root->transform());
    fist.SetTag("Damage");
    own_ = &victim_.root->AddComponent<AttackCheckerModule>();
    own_->isCharacter = false;
    own_->arrObjDamageTriggers.push_back(&fist);
    skill_ = &victim_.root->AddComponent<ScriptedSkill>();
    skill_->fires = true;
    own_->arrSkills.push_back(skill_);
    // Through this link the intake reaches the victim's own attack. Without it a hit could not
    // cancel anything.
    victim_.hit->attackChecker = own_;
    Tick();
  }
};

TEST_F(CounterHitTest, AHitCancelsAnOrdinaryAttack) {
  own_->TriggerAttack(nullptr);  // no player controller: no skill is chosen
  ASSERT_TRUE(own_->isAttacking);
  // Proves that the fist is live before the blow; otherwise finding it off afterwards would mean
  // nothing.
  ASSERT_TRUE(own_->arrObjDamageTriggers[0]->activeSelf());
  victim_.hit->TriggerDamage(*hero_.fist);
  EXPECT_FALSE(own_->isAttacking);
  EXPECT_FALSE(own_->arrObjDamageTriggers[0]->activeSelf());
  // A cancelled attack still costs its full cool-down, so the victim cannot strike back at once.
  EXPECT_FLOAT_EQ(own_->fltAttackCountDown, 0.5f);
}

TEST_F(CounterHitTest, AHitLeavesARunningSkillAlone) {
  own_->TriggerAttack(skill_);
  ASSERT_EQ(skill_->started, 1);
  // Power 10 leaves the victim 90 of its 100 health, so this is a hit that does not kill.
  victim_.hit->TriggerDamage(*hero_.fist);
  EXPECT_TRUE(own_->isAttacking);
  EXPECT_EQ(skill_->ended, 0);
  EXPECT_EQ(own_->GetSelectedSkill(), skill_);
}

TEST_F(CounterHitTest, AKillingHitEndsARunningSkill) {
  // Power 500 kills at one blow, and death ends even a skill that an ordinary hit leaves alone.
  hero_.status->fltPower = 500.f;
  own_->TriggerAttack(skill_);
  victim_.hit->TriggerDamage(*hero_.fist);
  EXPECT_TRUE(victim_.status->isDead);
  EXPECT_FALSE(own_->isAttacking);
  // Exactly one: the skill must be told of its end, and not told twice.
  EXPECT_EQ(skill_->ended, 1);
  EXPECT_EQ(own_->GetSelectedSkill(), nullptr);
}

TEST_F(CounterHitTest, AHitDuringTheCoolDownChangesNothing) {
  own_->TriggerAttack(nullptr);
  own_->OnAttackEnd();
  // One frame comes off the countdown, so it stands below 0.5. If the hit started the cool-down
  // over, the value would jump back up and the comparison would fail.
  Tick();
  float left = own_->fltAttackCountDown;
  victim_.hit->TriggerDamage(*hero_.fist);
  EXPECT_EQ(own_->fltAttackCountDown, left);
}

}  // namespace

namespace {

// A critical hit and the dragon uppercut each sound a clip of their own over the thump.
TEST_F(HitTest, ACriticalHitAndTheUppercutSoundTheirOwnClips) {
  Fighter hero = MakeFighter("Hero", Stats{.power = 1.f, .criticalChance = 100.f});
  Target dummy = MakeEnemy("Dummy", Stats{.health = 1000.f});
  auto& source = dummy.hit->gameObject().AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  dummy.hit->audio = &source;
  // An ordinary punch clip is there too, so the critical clip has to be picked over it.
  dummy.hit->arrClipHeavyPunch = {engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "heavy_punch")};
  dummy.hit->clipCritical = engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "hit_critical");
  dummy.hit->clipUppercut = engine::AudioClipLibrary::Get(RUMBLE_CONTENT_DIR, "hit_uppercut");
  Tick();
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(source.clip, dummy.hit->clipCritical);
  EXPECT_TRUE(source.isPlaying());

  auto& uppercut = hero.attack->gameObject().AddComponent<Vesk::Gameplay::DragonJumpSkillModule>();
  hero.attack->SetSelectedSkill(&uppercut);
  // The critical chance goes back to zero so that the uppercut alone decides the clip, and the
  // wait below lets the cool-down from the first blow run out.
  hero.status->fltCriticalChance = 0.f;
  TickSeconds(dummy.hit->GetfltDamageDelay() + 0.1f);
  dummy.hit->TriggerDamage(*hero.fist);
  EXPECT_EQ(source.clip, dummy.hit->clipUppercut);
}

}  // namespace
