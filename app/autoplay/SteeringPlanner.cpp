#include "SteeringPlanner.h"

#include <cmath>

namespace rumble::autoplay {

namespace {
using engine::Vec2;

constexpr float kBodyRadius = 0.55f;    // world units: the fighter's half width, kept off a patch's edge
constexpr float kWallGap = 0.35f;       // world units: how near a wall the fighter's centre comes
constexpr float kShotHalfWidth = 0.9f;  // world units either side of a shot's line
constexpr float kShotReach = 9.f;       // world units ahead of a shot that count as its path
constexpr float kShotDanger = 5.f;
// World units from a guarded enemy where the fighter's punches no longer reach it.
constexpr float kGuardedKeepOff = 2.4f;
constexpr float kGuardedDanger = 3.f;
constexpr float kLooks[] = {0.15f, 0.35f, 0.6f};  // seconds ahead
// Keeping the last direction a little better than an equal one stops the stick from flickering.
constexpr float kSteadiness = 0.15f;

bool InShotPath(const SeenProjectile& shot, Vec2 point) {
  const Vec2 d = point - shot.position;
  const float ahead = glm::dot(d, shot.direction);
  if (ahead < -0.5f || ahead > kShotReach) return false;
  const Vec2 side = d - shot.direction * ahead;
  return glm::length(side) < kShotHalfWidth;
}
}  // namespace

float SteeringPlanner::Danger(const Sight& sight, Vec2 point) {
  float danger = 0.f;
  for (const GroundPatch& patch : sight.hazards)
    if (patch.Contains(point, kBodyRadius))
      danger += patch.danger * (patch.urgent ? 1.f + patch.Depth(point, kBodyRadius) : 1.f);
  for (const SeenProjectile& shot : sight.projectiles)
    if (InShotPath(shot, point)) danger += kShotDanger;
  for (const Vec2& enemy : sight.guarded)
    if (const float d = glm::length(point - enemy); d < kGuardedKeepOff)
      danger += kGuardedDanger * (1.f + kGuardedKeepOff - d);
  return danger;
}

Vec2 SteeringPlanner::Walk(const Sight& sight, Vec2 from, Vec2 direction, float distance) {
  constexpr float kStep = 0.25f;  // world units
  Vec2 at = from;
  for (float walked = 0.f; walked < distance;) {
    const float step = std::min(kStep, distance - walked);
    const Vec2 next = at + direction * step;
    for (const GroundPatch& wall : sight.walls)
      if (wall.Contains(next, kWallGap) && !wall.Contains(at, kWallGap)) return at;
    at = next;
    walked += step;
  }
  return at;
}

float SteeringPlanner::Score(const Sight& sight, const std::optional<Goal>& goal, Vec2 direction) const {
  float score = 0.f;
  Vec2 at = sight.player;
  for (float seconds : kLooks) {
    at = Walk(sight, sight.player, direction, kSpeed * seconds);
    score -= Danger(sight, at);
  }
  if (goal) score -= std::max(glm::length(goal->point - at) - goal->reach, 0.f);
  if (glm::length(last_) > 0.f && glm::length(direction) > 0.f) score += kSteadiness * glm::dot(direction, last_);
  return score;
}

Vec2 SteeringPlanner::Choose(const Sight& sight, const std::optional<Goal>& goal) {
  Vec2 best{0.f};
  float bestScore = Score(sight, goal, best);
  // Straight at the goal first, so that an open way is taken as it is rather than at 22.5 degrees.
  if (goal && glm::length(goal->point - sight.player) > 1e-3f) {
    const Vec2 straight = glm::normalize(goal->point - sight.player);
    if (const float s = Score(sight, goal, straight); s > bestScore) bestScore = s, best = straight;
  }
  for (int i = 0; i < kDirections; ++i) {
    const float angle = static_cast<float>(i) * 6.2831853f / kDirections;
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    if (const float s = Score(sight, goal, direction); s > bestScore + 1e-4f) bestScore = s, best = direction;
  }
  last_ = best;
  return best;
}

}  // namespace rumble::autoplay
