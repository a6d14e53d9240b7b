// Projectiles: the fan of straight bullets from the muzzle, bullets bursting at their first touch
// and going back to the pool when their burst ends, shells following their curves to the chosen
// point, warning in flight and hurting only through the blast zone for its time.
#include <vector>

#include "Script/Enemy/DisableByDistanceModule.h"
#include "Script/Enemy/Skill/BulletModule.h"
#include "Script/Enemy/Skill/CurveBulletModule.h"
#include "Script/Enemy/Skill/CurveShootSkillModule.h"
#include "Script/Enemy/Skill/ShootSkillModule.h"
#include "Script/Enemy/Skill/SpreadShootActivatorModule.h"
#include "Script/Enemy/Skill/SpreadShootSkillModule.h"
#include "Script/Module/PoolerContainer.h"
#include "Script/Module/PoolerObject.h"
#include "Script/Trap/TrapAttackCheckerModule.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/Enemy/EnemyFixture.h"

namespace {

using namespace gametest;
using namespace Vesk::Gameplay;
using Vesk::Module::PoolerContainer;
using Vesk::Module::PoolerObject;

// Effects do not play on awake, so one that is playing was started by the module under test. The
// given time serves both as the emission time and as the particle lifetime.
engine::ParticleSystem& Effect(engine::GameObject& parent, const char* name, float duration) {
  auto& fx = engine::GameObject::Create(name, &parent.transform()).AddComponent<engine::ParticleSystem>();
  fx.playOnAwake = false;
  fx.duration = duration;
  fx.startLifetime = engine::FloatRange{duration};
  return fx;
}

// The helpers build inactive templates, and PoolOf wraps one in a pool under a chosen transform.
// Tests either pop a copy and initialize it by hand, to examine the projectile alone, or fire
// through a skill, to examine aiming, the number taken from the pool and the end of the attack.
class ProjectileTest : public EnemyFightTest {
 protected:
  ProjectileTest() {
    player = MakePlayer({0, 0, 0});
    foe = MakeFoe("Gunner", Stats{.power = 12.f, .attackDelay = 1.f}, {0, 0, 8});
  }
  // A bullet template: a "Damage" trigger with its own attack driver outside the attack loop.
  engine::GameObject& BulletTemplate() {
    auto& go = engine::GameObject::Create("Bullet");
    go.SetTag("Damage");
    go.SetLayer(11);
    go.AddComponent<PoolerObject>();
    auto& ball = go.AddComponent<engine::SphereCollider>();
    ball.radius = 0.2f;
    ball.isTrigger = true;
    go.AddComponent<AttackCheckerModule>().isCharacter = false;
    auto& bullet = go.AddComponent<BulletModule>();
    bullet.fltSpeed = 10.f;
    bullet.vfxBullet = &Effect(go, "Trail", 5.f);
    bullet.vfxExplosion = &Effect(go, "Burst", 0.3f);
    // The template itself stays inactive, so it neither flies nor hits; the pool's copies do the
    // work.
    go.SetActive(false);
    return go;
  }
  PoolerContainer& PoolOf(engine::GameObject& templ, engine::Transform& at, int size) {
    auto& go = engine::GameObject::Create("Pool", &at);
    // The object is switched off before the container is added and on again at the end, so the
    // template and the size are in place by the time the container first becomes active.
    go.SetActive(false);
    auto& pool = go.AddComponent<PoolerContainer>();
    pool.prefabs.emplace_back(&templ);
    pool.poolSize = size;
    go.SetActive(true);
    return pool;
  }
  // A shell template whose blast zone is a "Damage" trigger with a fixed-power driver.
  engine::GameObject& ShellTemplate(engine::Transform& launch) {
    auto& go = engine::GameObject::Create("Shell");
    go.AddComponent<PoolerObject>();
    auto& shell = go.AddComponent<CurveBulletModule>();
    // Copies made from this template share the reference to the launch transform and start their
    // flight from wherever it is at that moment.
    shell.transBulletStartPos = &launch;
    shell.fltLeapTime = 1.f;
    shell.leapHeight = 3.f;
    // The horizontal curve is a straight 0 to 1, so progress along the ground equals elapsed time
    // divided by fltLeapTime. The leap curve adds its height on top, with its peak half way.
    shell.horizontalCurve = engine::Curve({{0, 0}, {1, 1}}, engine::Curve::Mode::Linear);
    shell.leapCurve = engine::Curve({{0, 0}, {0.5f, 1}, {1, 0}}, engine::Curve::Mode::Linear);
    shell.fltDamageDelayTime = 0.2f;
    // The collider and the "Damage" tag are on this child and not on the shell, so with the child
    // switched off the shell can touch and hurt nothing. The child brings its own attack driver,
    // which makes the blast independent of the shooter's statistics.
    auto& zone = engine::GameObject::Create("Blast", &go.transform());
    zone.SetTag("Damage");
    zone.SetLayer(11);
    auto& zoneBall = zone.AddComponent<engine::SphereCollider>();
    zoneBall.radius = 1.f;
    zoneBall.isTrigger = true;
    shell.objHitCheck = &zone.AddComponent<TrapAttackCheckerModule>();
    auto& marker = engine::GameObject::Create("Marker", &go.transform());
    marker.SetActive(false);
    shell.objIndicator = &marker;
    shell.vfxBullet = &Effect(go, "Smoke", 5.f);
    shell.vfxExplosion = &Effect(go, "Boom", 0.3f);
    go.SetActive(false);
    return go;
  }
  Player player;
  Foe foe;
};

TEST_F(ProjectileTest, AFanFiresOneBulletPerAngleFromTheMuzzleAndEndsAfterItsDelay) {
  auto& shoot = AddSkill<ShootSkillModule>(foe, "Shoot");
  shoot.fltChance = 100.f;
  shoot.lookAtTarget = foe.look;
  shoot.arrFloatAngle = {-30.f, 0.f, 30.f};
  shoot.fltDelayEnd = 0.5f;
  auto& muzzle = engine::GameObject::Create("Muzzle", &foe.model->transform());
  muzzle.transform().SetLocalPosition({0, 1, 1});
  // The pool holds exactly one bullet per angle, so an empty collection after firing shows that
  // all three were taken.
  PoolerContainer& pool = PoolOf(BulletTemplate(), muzzle.transform(), 3);
  shoot.poolBullet = &pool;
  foe.model->transform().SetEulerAngles({0, 0, 0});
  foe.look->isPause = true;  // keep the facing at yaw 0 for the angles
  foe.driver->TriggerAttack(&shoot);
  // Starting the attack may turn the model toward the player, so yaw is set back to 0 before
  // firing. Otherwise the fan would be centred on another direction and the expected yaws would
  // not hold.
  foe.model->transform().SetEulerAngles({0, 0, 0});
  shoot.ActivateSkill();
  EXPECT_TRUE(pool.collection.empty());
  std::vector<float> yaws;
  for (auto* bullet : engine::FindGameObjectsWithTag("Damage")) {
    // The search goes by tag, which other objects may carry as well, so the clone's name picks out
    // the bullets fired from the pool.
    if (bullet->name() != "Bullet(Clone)") continue;
    EXPECT_LT(glm::distance(bullet->transform().position(), muzzle.transform().position()), 1e-3f);
    EXPECT_EQ(bullet->transform().parent(), nullptr);
    yaws.push_back(bullet->transform().eulerAngles().y);
  }
  ASSERT_EQ(yaws.size(), 3u);
  std::sort(yaws.begin(), yaws.end());
  // Euler angles can come back as 0 to 360, so a yaw of -30 may read as 330, and 330 - 360 gives
  // -30 again.
  auto wrap = [](float y) { return y > 180.f ? y - 360.f : y; };
  std::vector<float> signedYaws;
  for (float y : yaws) signedYaws.push_back(wrap(y));
  // Sorting is needed again after wrapping: 0, 30, 330 becomes 0, 30, -30, and the checks by index
  // expect the order -30, 0, 30.
  std::sort(signedYaws.begin(), signedYaws.end());
  EXPECT_NEAR(signedYaws[0], -30.f, 0.01f);
  EXPECT_NEAR(signedYaws[1], 0.f, 0.01f);
  EXPECT_NEAR(signedYaws[2], 30.f, 0.01f);
  // rotTemp keeps the rotation of the last bullet, so it ends at the last angle in the list.
  EXPECT_FLOAT_EQ(shoot.rotTemp.y, 30.f);
  // The attack outlives the shot by fltDelayEnd: still on at 0.45 s, over at 0.55 s, with 0.5 s
  // set.
  TickSeconds(0.45f);
  EXPECT_TRUE(foe.driver->isAttacking);
  TickSeconds(0.1f);
  EXPECT_FALSE(foe.driver->isAttacking);
}

TEST_F(ProjectileTest, AnEmptyFanFiresNothingAndStillEnds) {
  auto& shoot = AddSkill<ShootSkillModule>(foe, "Shoot");
  // No angles and no pool are given. The fan has nothing to take from a pool, but the delayed end
  // must still run, or the enemy would stay in its attack.
  shoot.fltDelayEnd = 0.2f;
  foe.driver->TriggerAttack(&shoot);
  shoot.ActivateSkill();
  TickSeconds(0.25f);
  EXPECT_FALSE(foe.driver->isAttacking);
}

TEST_F(ProjectileTest, ABulletHurtsWithTheShootersStatisticsOnceAndGoesBackAfterItsBurst) {
  auto& muzzle = engine::GameObject::Create("Muzzle", &foe.root->transform());
  PoolerContainer& pool = PoolOf(BulletTemplate(), muzzle.transform(), 1);
  engine::GameObject* copy = pool.Pop(false);
  auto* bullet = copy->GetComponent<BulletModule>();
  // Initialize sets facing, position and whose statistics count. Yaw 180 sends the bullet toward
  // -Z, from z 5 to the player at the origin, and the shooter's status goes to the bullet's own
  // attack driver.
  bullet->Initialize(engine::QuatFromEuler({0, 180, 0}), {0, 0, 5}, foe.status);
  EXPECT_EQ(bullet->attackChecker->status.get(), foe.status);
  EXPECT_TRUE(bullet->isPlay);
  EXPECT_FALSE(bullet->vfxExplosion->gameObject().activeSelf());
  // At speed 10 for 0.2 s the bullet covers 2 units, from z 5 to z 3.
  TickSeconds(0.2f);
  EXPECT_NEAR(copy->transform().position().z, 3.f, 0.2f) << "flies forward at its speed";
  TickSeconds(0.5f);
  // The gunner's power is 12, so 100 - 12 = 88. The same value is checked again at the end, to
  // show that the burst adds no second hit.
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 88.f) << "one hit of the shooter's power";
  EXPECT_FALSE(bullet->isPlay);
  EXPECT_TRUE(bullet->isWaitHide);
  EXPECT_TRUE(copy->activeSelf()) << "the burst plays to its end first";
  const engine::Vec3 burstAt = copy->transform().position();
  TickSeconds(0.2f);
  EXPECT_EQ(copy->transform().position(), burstAt) << "a burst bullet stays put";
  // The wait covers the rest of the short burst. When it ends the copy is switched off, and that
  // puts it back in the pool's collection.
  TickSeconds(0.5f);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(pool.collection.size(), 1u);
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 88.f);
}

TEST_F(ProjectileTest, ABulletBurstsOnAWallWithoutDamageAndTwoTouchesMakeOneBurst) {
  auto& wall = engine::GameObject::Create("Wall");
  auto& box = wall.AddComponent<engine::BoxCollider>();
  box.size = {4, 2, 0.5f};
  auto& muzzle = engine::GameObject::Create("Muzzle", &foe.root->transform());
  PoolerContainer& pool = PoolOf(BulletTemplate(), muzzle.transform(), 1);
  auto* bullet = pool.Pop(false)->GetComponent<BulletModule>();
  // The bullet faces +Z, away from the wall, and no tick runs, so the two contacts below are the
  // only ones and their order is fixed.
  bullet->Initialize(engine::Quat(1, 0, 0, 0), {0, 1, 5}, foe.status);
  bullet->OnTriggerEnter(box);
  // The second contact is the player's own collider. It must change nothing: the first touch has
  // already disabled the bullet's collider, and health stays at 100.
  bullet->OnTriggerEnter(*player.root->GetComponent<engine::SphereCollider>());
  EXPECT_FALSE(bullet->collider->enabled());
  EXPECT_TRUE(bullet->vfxExplosion->isPlaying());
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 100.f);
}

TEST_F(ProjectileTest, ABulletFarFromThePlayerSwitchesItselfOffBackToItsPool) {
  auto& muzzle = engine::GameObject::Create("Muzzle", &foe.root->transform());
  engine::GameObject& templ = BulletTemplate();
  // The distance check is added to the template before the pool is made, so that the copies have
  // it too.
  templ.AddComponent<DisableByDistanceModule>().fltMaxDistance = 100.f;
  PoolerContainer& pool = PoolOf(templ, muzzle.transform(), 1);
  engine::GameObject* copy = pool.Pop(false);
  // From z 99.5 at speed 10 the bullet passes the limit of 100 after 0.05 s. The first tick leaves
  // it inside; the following 0.1 s take it beyond.
  copy->GetComponent<BulletModule>()->Initialize(engine::Quat(1, 0, 0, 0), {0, 0, 99.5f}, foe.status);
  Tick();
  EXPECT_TRUE(copy->activeSelf());
  TickSeconds(0.1f);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(pool.collection.size(), 1u);
}

TEST_F(ProjectileTest, AShellFollowsItsCurvesToThePointWarnsInFlightAndHurtsOnlyThroughItsBlast) {
  auto& launch = engine::GameObject::Create("Launch", &foe.root->transform());
  launch.transform().SetLocalPosition({0, 1, 0});
  PoolerContainer& pool = PoolOf(ShellTemplate(launch.transform()), launch.transform(), 1);
  engine::GameObject* copy = pool.Pop(false);
  auto* shell = copy->GetComponent<CurveBulletModule>();
  const engine::Vec3 target{0, 0.52f, 0};
  shell->Initialize(target);
  EXPECT_EQ(copy->transform().position(), engine::Vec3(0, 1, 8));
  EXPECT_TRUE(shell->objIndicator->activeSelf());
  EXPECT_EQ(shell->objIndicator->transform().position(), target);
  EXPECT_FALSE(shell->objHitCheck->gameObject().activeSelf());
  TickSeconds(0.5f);
  const engine::Vec3 mid = copy->transform().position();
  // This is the point on the straight line from launch to target at the same progress. Subtracting
  // its height leaves the leap alone: half way the line is at y 0.76, so the shell should be near
  // 3.76.
  const engine::Vec3 line = engine::Vec3(0, 1, 8) + (target - engine::Vec3(0, 1, 8)) * shell->fltTime;
  EXPECT_NEAR(shell->fltTime, 0.5f, 0.02f);
  EXPECT_NEAR(mid.y - line.y, 3.f, 0.25f) << "peaks leapHeight above the straight line half way";
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 100.f) << "passes through everything in flight";
  // At 1.02 s the 1 s flight is over and the blast zone has opened. It lasts 0.2 s, so the hit is
  // checked at 1.12 s and the return to the pool at 1.27 s.
  TickSeconds(0.52f);
  EXPECT_TRUE(shell->IsExploding());
  EXPECT_TRUE(shell->objHitCheck->gameObject().activeSelf());
  TickSeconds(0.1f);
  // The loss is 10 and not the gunner's 12, because the zone's own driver supplies the power.
  EXPECT_FLOAT_EQ(player.status->fltCurrentHealth, 90.f) << "the blast's own power";
  TickSeconds(0.15f);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_FALSE(shell->objIndicator->activeSelf());
  EXPECT_FALSE(shell->objHitCheck->gameObject().activeSelf());
  EXPECT_EQ(pool.collection.size(), 1u);
}

TEST_F(ProjectileTest, AnAimedShellLandsUnderThePlayerAtGroundHeightAndEndsTheAttackAtFiring) {
  auto& aim = AddSkill<CurveShootSkillModule>(foe, "Mortar", 20.f);
  auto& launch = engine::GameObject::Create("Launch", &foe.root->transform());
  PoolerContainer& pool = PoolOf(ShellTemplate(launch.transform()), launch.transform(), 1);
  aim.poolBullet = &pool;
  player.root->transform().SetPosition({2, 4, 1});
  Tick(2);
  foe.driver->TriggerAttack(&aim);
  // X and Z come from the player, while the height of 4 is replaced by 0.52, the ground height, so
  // the shell does not aim into the air.
  EXPECT_EQ(aim.posTarget, engine::Vec3(2, 0.52f, 1));
  EXPECT_TRUE(foe.driver->isAttacking);
  foe.driver->ActivateSkill();
  // The attack ends in the firing step itself, while the shell is still in the air; the shell
  // finishes its flight and blast without the skill.
  EXPECT_FALSE(foe.driver->isAttacking);
  EXPECT_TRUE(pool.collection.empty());
}

TEST_F(ProjectileTest, ASpreadTakesOneShellPerPointAndGrowsThePoolWhenShort) {
  auto& spread = AddSkill<SpreadShootSkillModule>(foe, "Spread");
  spread.lookAtTarget = foe.look;
  auto& launch = engine::GameObject::Create("Launch", &foe.root->transform());
  // Three shells for five points: the pool has to make two more copies while firing, which
  // copiesMade then reports as 5.
  PoolerContainer& pool = PoolOf(ShellTemplate(launch.transform()), launch.transform(), 3);
  spread.poolBullet = &pool;
  for (int i = 0; i < 5; ++i) {
    auto& p = engine::GameObject::Create("Point", &foe.root->transform());
    // The points lie in a row at X -4, -2, 0, 2 and 4, three units in front of the enemy on -Z.
    p.transform().SetLocalPosition({static_cast<float>(i - 2) * 2.f, 0.52f, -3});
    spread.transPosTarget.emplace_back(&p.transform());
  }
  foe.driver->TriggerAttack(&spread);
  EXPECT_TRUE(foe.look->isPause);
  foe.driver->ActivateSkill();
  EXPECT_EQ(pool.copiesMade(), 5);
  EXPECT_FALSE(foe.driver->isAttacking);
  int flying = 0;
  // The pool hangs under the enemy's launch point and the shells stay below it in flight, unlike
  // the bullets, which are unparented. Counting those with isPlay leaves out any that wait in the
  // pool.
  for (auto* shell : foe.root->GetComponentsInChildren<CurveBulletModule>())
    if (shell->isPlay) ++flying;
  EXPECT_EQ(flying, 5);
}

TEST_F(ProjectileTest, TheActivatorLaysTheSameWorldPatternWhicheverWayTheEnemyFaces) {
  auto& launch = engine::GameObject::Create("Launch", &foe.root->transform());
  PoolerContainer& pool = PoolOf(ShellTemplate(launch.transform()), launch.transform(), 2);
  auto& node = engine::GameObject::Create("Pattern", &foe.model->transform());
  auto& activator = node.AddComponent<SpreadShootActivatorModule>();
  activator.poolBullet = &pool;
  activator.transParent = &foe.root->transform();
  auto& point = engine::GameObject::Create("P", &node.transform());
  point.transform().SetLocalPosition({2, 0, 0});
  activator.transPosTarget.emplace_back(&point.transform());
  // With the model turned by 90 the point's offset of 2 on X would swing onto Z. The expected
  // target (2, 0.52, 8) keeps it on world X, so the pattern must drop the model's rotation before
  // the points are read.
  foe.model->transform().SetEulerAngles({0, 90, 0});
  activator.ActivateSkill();
  // The pattern node has been detached from the model, so later turns of the enemy cannot move the
  // points.
  EXPECT_EQ(node.transform().parent(), nullptr);
  // The pattern is centred on the enemy's own position at z 8, with the height set to 0.52.
  EXPECT_EQ(activator.startPos, engine::Vec3(0, 0.52f, 8));
  CurveBulletModule* shell = nullptr;
  for (auto* s : foe.root->GetComponentsInChildren<CurveBulletModule>())
    if (s->isPlay) shell = s;
  ASSERT_TRUE(shell);
  EXPECT_LT(glm::distance(shell->posTarget, engine::Vec3(2, 0.52f, 8)), 1e-4f);
}

}  // namespace
