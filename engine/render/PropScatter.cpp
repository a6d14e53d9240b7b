#include "PropScatter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace engine {

namespace {
float Distance(const FloorRect& f, Vec2 p) {
  const float dx = std::max({f.minX - p.x, 0.f, p.x - f.maxX});
  const float dz = std::max({f.minZ - p.y, 0.f, p.y - f.maxZ});
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

float PropScatter::DistanceToFloors(const std::vector<FloorRect>& floors, Vec2 p) {
  float best = std::numeric_limits<float>::max();
  for (const FloorRect& f : floors) best = std::min(best, Distance(f, p));
  return best;
}

bool PropScatter::InCameraStrip(const std::vector<FloorRect>& floors, Vec2 p) {
  for (const FloorRect& f : floors)
    if (p.x > f.minX - 1.f && p.x < f.maxX + 1.f && p.y < f.minZ && p.y > f.minZ - kCameraStrip) return true;
  return false;
}

bool PropScatter::Free(const std::vector<FloorRect>& floors, Vec2 p) {
  if (DistanceToFloors(floors, p) < kWallClearance) return false;
  // The camera stands behind and above the fighter: right in front of a floor even a low prop
  // would stand in its line of sight while the fighter is at that edge.
  for (const FloorRect& f : floors)
    if (p.x > f.minX - 1.f && p.x < f.maxX + 1.f && p.y < f.minZ && p.y > f.minZ - kStripGap) return false;
  return true;
}

std::vector<PropSpot> PropScatter::Scatter(const std::vector<FloorRect>& floors, int count, std::uint32_t seed) {
  std::vector<PropSpot> spots;
  if (floors.empty() || count <= 0) return spots;
  FloorRect all = floors.front();
  for (const FloorRect& f : floors)
    all = {std::min(all.minX, f.minX), std::max(all.maxX, f.maxX), std::min(all.minZ, f.minZ),
           std::max(all.maxZ, f.maxZ)};
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(all.minX - kReach, all.maxX + kReach);
  std::uniform_real_distribution<float> z(all.minZ - kReach, all.maxZ + kReach);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  // Near the rooms first: half of the tries are drawn close to a random floor's edge, where the
  // eye is, the rest anywhere around.
  std::uniform_int_distribution<std::size_t> pick(0, floors.size() - 1);
  for (int attempt = 0; attempt < count * 30 && static_cast<int>(spots.size()) < count; ++attempt) {
    Vec2 p{x(rng), z(rng)};
    if (attempt % 2 == 0) {
      const FloorRect& f = floors[pick(rng)];
      const float out = kWallClearance + unit(rng) * kEdgeBand;
      const bool sideways = unit(rng) < 0.7f;
      const float along = unit(rng);
      p = sideways ? Vec2{unit(rng) < 0.5f ? f.minX - out : f.maxX + out, f.minZ + along * (f.maxZ - f.minZ)}
                   : Vec2{f.minX + along * (f.maxX - f.minX), unit(rng) < 0.5f ? f.maxZ + out : f.minZ - 2.f * out};
    }
    if (!Free(floors, p)) continue;
    const bool crowded = std::any_of(spots.begin(), spots.end(),
                                     [&](const PropSpot& s) { return glm::distance(s.position, p) < kSpacing; });
    if (crowded) continue;
    const bool low = DistanceToFloors(floors, p) < kWallClearance + kEdgeBand || InCameraStrip(floors, p);
    spots.push_back({p, unit(rng) * 360.f, 0.8f + unit(rng) * 0.5f, low});
  }
  return spots;
}

}  // namespace engine
