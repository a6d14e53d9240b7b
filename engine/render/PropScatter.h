#pragma once
// PropScatter: where a world's props stand around a level's rooms. Spots never fall on a floor or
// its walls, nor in the strip in front of a floor where the camera looks over the fighter's
// shoulder, except for low props; those close to a floor's edge are marked for low props too. The same floors and
// seed give the same spots, with a generator of its own so the game's random draws are untouched.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct FloorRect {
  float minX, maxX, minZ, maxZ;  // world units, on the ground plane
};

struct PropSpot {
  Vec2 position;  // x, z
  float yaw;      // degrees
  float scale;    // about 1
  bool low;       // near a floor's edge or in front of one: only a low prop goes here
};

class PropScatter {
 public:
  static constexpr float kWallClearance = 0.9f;  // world units kept free around each floor
  static constexpr float kEdgeBand = 3.f;        // world units beyond the clearance counted as the edge
  static constexpr float kReach = 16.f;          // how far beyond the floors props go
  static constexpr float kCameraStrip = 7.f;     // world units in front of (below z of) a floor for low props only
  static constexpr float kStripGap = 1.2f;       // world units just in front of a floor kept clear
  static constexpr float kSpacing = 1.6f;        // least distance between two props

  // Up to `count` spots (fewer when the free ground is crowded).
  static std::vector<PropSpot> Scatter(const std::vector<FloorRect>& floors, int count, std::uint32_t seed);
  // Whether a point may hold a prop at all.
  static bool Free(const std::vector<FloorRect>& floors, Vec2 p);
  // Whether a point lies in front of a floor, where the camera looks over the fighter.
  static bool InCameraStrip(const std::vector<FloorRect>& floors, Vec2 p);
  // Distance from the point to the nearest floor's edge (0 inside one).
  static float DistanceToFloors(const std::vector<FloorRect>& floors, Vec2 p);
};

}  // namespace engine
