// The bot's stick: toward its goal on open ground, off warning patches and out of shots' paths.
#include <gtest/gtest.h>

#include "autoplay/SteeringPlanner.h"

namespace {

using engine::Vec2;
using rumble::autoplay::Goal;
using rumble::autoplay::GroundPatch;
using rumble::autoplay::Sight;
using rumble::autoplay::SteeringPlanner;

// Puts the player in small made-up scenes and checks the direction that SteeringPlanner picks.
// Each test fills a Sight with patches, walls, shots or guarded enemies and passes it to Choose,
// with or without a goal; a zero vector means standing still. Most expectations are bounds instead
// of exact directions, so the planner may pick among several good ways. Danger and Walk are then
// used to check where a chosen direction would lead.
Sight PlayerAt(Vec2 at) {
  Sight sight;
  sight.hasPlayer = true;
  sight.player = at;
  return sight;
}

// A patch is a centre and two half-sides given as vectors, so `half` = 1 covers 2 by 2. Walls use
// the same shape with a danger of 0.
GroundPatch Square(Vec2 center, float half, float danger = 6.f) { return {center, {half, 0.f}, {0.f, half}, danger}; }

TEST(SteeringPlanner, WalksStraightAtAGoalOverOpenGround) {
  SteeringPlanner planner;
  // The goal is 5 away, so the unit direction is 3/5 and 4/5.
  const Vec2 d = planner.Choose(PlayerAt({0.f, 0.f}), Goal{{3.f, 4.f}, 0.f});
  EXPECT_NEAR(d.x, 0.6f, 1e-4f);
  EXPECT_NEAR(d.y, 0.8f, 1e-4f);
}

TEST(SteeringPlanner, StandsWithinReachAndWithoutAGoal) {
  SteeringPlanner planner;
  // The goal is about 0.71 away, inside the reach of 1.2.
  EXPECT_EQ(planner.Choose(PlayerAt({0.f, 0.f}), Goal{{0.5f, 0.5f}, 1.2f}), Vec2(0.f));
  EXPECT_EQ(planner.Choose(PlayerAt({0.f, 0.f}), std::nullopt), Vec2(0.f));
}

TEST(SteeringPlanner, StepsOffAWarningPatchToTheNearestEdge) {
  SteeringPlanner planner;
  // The right edge is 0.2 away and the left one 1.8.
  Sight sight = PlayerAt({0.8f, 0.f});
  sight.hazards.push_back(Square({0.f, 0.f}, 1.f));
  const Vec2 d = planner.Choose(sight, std::nullopt);
  ASSERT_GT(glm::length(d), 0.f) << "standing on a warning is never the choice";
  EXPECT_GT(d.x, 0.7f) << "the nearest way out is to the right";
  EXPECT_EQ(SteeringPlanner::Danger(sight, sight.player + d * 2.f), 0.f);
}

TEST(SteeringPlanner, GoesAroundAWarningRatherThanThroughIt) {
  SteeringPlanner planner;
  Sight sight = PlayerAt({0.f, -2.2f});
  sight.hazards.push_back(Square({0.f, 0.f}, 1.f));
  const Vec2 d = planner.Choose(sight, Goal{{0.f, 4.f}, 0.f});
  // Going straight up for 1.75 would end at y = -0.45, inside the square that starts at y = -1, so
  // the direction has to lean to one side.
  EXPECT_EQ(SteeringPlanner::Danger(sight, sight.player + d * 1.75f), 0.f) << "d = " << d.x << ", " << d.y;
  EXPECT_GT(d.y, 0.f) << "and still makes headway";
}

TEST(SteeringPlanner, CrossesATrapWhenTheGoalLiesBeyondItAndAWarningIsWorse) {
  Sight sight = PlayerAt({0.f, 0.f});
  // The band covers y from 2 to 4 and reaches 20 to either side, so a detour is no real choice.
  const GroundPatch trap{{0.f, 3.f}, {20.f, 0.f}, {0.f, 1.f}, 0.5f, false};  // a band across the whole room
  sight.hazards.push_back(trap);
  // A new planner makes each choice, so nothing kept from an earlier call can affect the next.
  EXPECT_GT(SteeringPlanner().Choose(sight, Goal{{0.f, 30.f}, 0.f}).y, 0.9f);
  sight.player = {0.f, 3.f};
  EXPECT_GT(SteeringPlanner().Choose(sight, Goal{{0.f, 30.f}, 0.f}).y, 0.9f) << "and goes on once on it";
  GroundPatch warning = trap;
  warning.danger = 6.f;
  warning.urgent = true;
  sight.hazards = {warning};
  sight.player = {0.f, 0.f};
  EXPECT_LT(SteeringPlanner().Choose(sight, Goal{{0.f, 30.f}, 0.f}).y, 0.5f) << "but a warning is not walked into";
}

TEST(SteeringPlanner, SidestepsAShotComingAtThePlayerButNotOneFlyingAway) {
  Sight sight = PlayerAt({0.f, 0.f});
  sight.projectiles.push_back({{0.f, 5.f}, {0.f, -1.f}});
  const Vec2 d = SteeringPlanner().Choose(sight, std::nullopt);
  EXPECT_GT(std::abs(d.x), 0.7f) << "out of the shot's line, sideways";

  Sight away = PlayerAt({0.f, 0.f});
  away.projectiles.push_back({{0.f, 5.f}, {0.f, 1.f}});
  EXPECT_EQ(SteeringPlanner().Choose(away, std::nullopt), Vec2(0.f));
}

TEST(SteeringPlanner, LeavesAWarningAwayFromTheWallThatBlocksTheNearestWayOut) {
  Sight sight = PlayerAt({0.8f, 0.f});
  sight.hazards.push_back(Square({0.f, 0.f}, 1.5f));
  // The wall starts at x = 1.2, before the patch ends at 1.5, so the short way out to the right is
  // closed.
  sight.walls.push_back(Square({1.6f, 0.f}, 0.4f, 0.f));  // right beside the player
  const Vec2 d = SteeringPlanner().Choose(sight, std::nullopt);
  EXPECT_LT(d.x, 0.5f) << "not into the wall";
  // Walk stops at walls, so the danger is read where the player would really end up.
  EXPECT_EQ(SteeringPlanner::Danger(sight, SteeringPlanner::Walk(sight, sight.player, d, 3.f)), 0.f);
}

TEST(SteeringPlanner, AWalkStopsAtTheFirstWallInTheWay) {
  Sight sight = PlayerAt({0.f, 0.f});
  sight.walls.push_back(Square({0.f, 2.f}, 0.5f, 0.f));
  const Vec2 end = SteeringPlanner::Walk(sight, {0.f, 0.f}, {0.f, 1.f}, 5.f);
  // The wall's near side is at y = 1.5, and the walk must end 0.3 to 0.6 short of it.
  EXPECT_LT(end.y, 1.2f);
  EXPECT_GT(end.y, 0.9f);
  EXPECT_EQ(SteeringPlanner::Walk(sight, {0.f, 0.f}, {1.f, 0.f}, 5.f), Vec2(5.f, 0.f)) << "beside it the way is open";
}

TEST(SteeringPlanner, BacksAwayFromAGuardedEnemyOutOfPunchingReach) {
  Sight sight = PlayerAt({0.f, 1.f});
  sight.guarded = {{0.f, 0.f}};
  const Vec2 d = SteeringPlanner().Choose(sight, std::nullopt);
  EXPECT_GT(d.y, 0.7f) << "straight away from it";
  sight.player = {0.f, 3.f};
  EXPECT_EQ(SteeringPlanner().Choose(sight, std::nullopt), Vec2(0.f)) << "far enough: stand";
}

TEST(GroundPatch, ContainsPointsOfARotatedRectangleWithItsMargin) {
  // A lane 1 wide and 6 long, turned 90 degrees: it runs along x.
  const GroundPatch lane{{3.f, 0.f}, {0.f, 0.5f}, {3.f, 0.f}, 6.f, true};
  EXPECT_TRUE(lane.Contains({5.5f, 0.2f}, 0.f));
  // The lane spans x from 0 to 6 and y from -0.5 to 0.5, so this point is 0.5 outside. The margin
  // of 0.55 takes it in on the next line.
  EXPECT_FALSE(lane.Contains({3.f, 1.f}, 0.f));
  EXPECT_TRUE(lane.Contains({3.f, 1.f}, 0.55f));
  // The margin counts at the ends too: this point is 0.6 beyond x = 0, just more than 0.55.
  EXPECT_FALSE(lane.Contains({-0.6f, 0.f}, 0.55f));
}

}  // namespace
