// Chasing: full-strength inputs toward the target on world X and Z, the stop range boundary, and
// no input while attacking, with play stopped, with the player dead or before the room starts
// the enemy.
#include "Script/Enemy/MoveTowardPlayerModule.h"
#include "engine/sensing/DetectionSensor.h"
#include "game/Enemy/EnemyFixture.h"

namespace {

using namespace gametest;
using Vesk::Gameplay::MoveTowardPlayerModule;

class ChaseTest : public EnemyFightTest {
 protected:
  MoveTowardPlayerModule& Chaser(Foe& foe) {
    auto& chase = foe.root->AddComponent<MoveTowardPlayerModule>();
    // A radius of 30 covers all the distances used here, so a missing input is not caused by a
    // target out of reach.
    chase.sensor = &Sensor(*foe.root, 30.f);
    return chase;
  }
  // The first number is the input along world X, the second the input along world Z.
  engine::Vec2 Input(MoveTowardPlayerModule& c) {
    return {c.GetHorizontalMovementInput(), c.GetVerticalMovementInput()};
  }
};

TEST_F(ChaseTest, SteersAtFullStrengthTowardTheTargetAndSameXCountsAsPositive) {
  Player player = MakePlayer({0, 0, 0});
  struct Case {
    engine::Vec3 enemyAt;
    engine::Vec2 expected;
  };
  // The inputs are signs, not distances. From (5, 0, 5) the player lies toward lower X and Z,
  // giving (-1, -1); a gap of only 0.1 on Z still gives a full -1; and an equal X, as from (0, 0,
  // -6), gives +1.
  for (Case c : {Case{{5, 0, 5}, {-1, -1}}, Case{{-5, 0, 0.1f}, {1, -1}}, Case{{0, 0, -6}, {1, 1}},
                 Case{{3, 0, -0.2f}, {-1, 1}}}) {
    Foe foe = MakeFoe("Chaser", Stats{}, c.enemyAt);
    MoveTowardPlayerModule& chase = Chaser(foe);
    Tick(2);
    EXPECT_EQ(chase.goTarget.get(), player.root);
    EXPECT_EQ(Input(chase), c.expected) << "from " << c.enemyAt.x << "," << c.enemyAt.z;
    EXPECT_FALSE(chase.IsJumpKeyPressed());
    // The next chaser must be alone with the player, so this one is removed first.
    engine::Destroy(*foe.root);
    Tick();
  }
}

TEST_F(ChaseTest, StopsOnlyWhenCloserThanTheStopRange) {
  Player player = MakePlayer({0, 0, 0});
  Foe atRange = MakeFoe("AtRange", Stats{}, {0, 0, 2.f});
  MoveTowardPlayerModule& moving = Chaser(atRange);
  Tick(2);
  // The stop test is strict: 2 still moves and 1.99 stands. X is 1 because both share the same X.
  EXPECT_EQ(Input(moving), engine::Vec2(1, -1)) << "exactly 2 units keeps moving";
  atRange.root->transform().SetPosition({0, 0, 1.99f});
  Tick(2);
  EXPECT_EQ(Input(moving), engine::Vec2(0, 0));
  (void)player;
}

TEST_F(ChaseTest, GivesNoInputWhileAttackingWithPlayStoppedOrThePlayerDead) {
  Player player = MakePlayer({0, 0, 0});
  Foe foe = MakeFoe("Chaser", Stats{}, {0, 0, 6}, false);
  MoveTowardPlayerModule& chase = Chaser(foe);
  // Marking the enemy as started by hand lets the chase run while the driver starts no attack, so
  // `isAttacking` changes only where the test sets it.
  foe.controller->isInit = true;  // awake, but its driver left idle
  Tick(2);
  ASSERT_EQ(chase.attackChecker.get(), foe.driver);
  ASSERT_NE(Input(chase), engine::Vec2(0, 0));
  foe.driver->isAttacking = true;
  Tick();
  EXPECT_EQ(Input(chase), engine::Vec2(0, 0));
  foe.driver->isAttacking = false;
  Manager().isGamePlay = false;
  Tick();
  EXPECT_EQ(Input(chase), engine::Vec2(0, 0));
  Manager().isGamePlay = true;
  Tick();
  // Input has to return here, or the zero after the player's death would prove nothing.
  EXPECT_NE(Input(chase), engine::Vec2(0, 0));
  player.status->TriggerDeath();
  Tick();
  EXPECT_EQ(Input(chase), engine::Vec2(0, 0));
}

TEST_F(ChaseTest, WaitsForItsRoomToStartItThoughItSeesThePlayer) {
  Player player = MakePlayer({0, 0, 0});
  Foe foe = MakeFoe("Waiting", Stats{}, {0, 0, 6}, false);
  MoveTowardPlayerModule& chase = Chaser(foe);
  Tick(2);
  // The target is already known, so the zero input comes from the missing start and not from
  // failing to see the player.
  EXPECT_EQ(chase.goTarget.get(), player.root);
  EXPECT_EQ(Input(chase), engine::Vec2(0, 0));
  foe.controller->InitializeEnemy();
  Tick();
  EXPECT_EQ(Input(chase), engine::Vec2(1, -1));
}

TEST_F(ChaseTest, WithNothingDetectedItStands) {
  Foe foe = MakeFoe("Alone", Stats{});
  MoveTowardPlayerModule& chase = Chaser(foe);
  Tick(2);
  EXPECT_FALSE(chase.goTarget);
  EXPECT_EQ(Input(chase), engine::Vec2(0, 0));
}

}  // namespace
