#pragma once
// SteeringPlanner: picks where to push the stick this frame. It tries sixteen directions and
// standing still, looks where each would put the fighter a moment later, and takes the one that
// comes closest to the goal without standing on a warning patch, a trap or in a shot's path.
#include <optional>

#include "Sight.h"

namespace rumble::autoplay {

struct Goal {
  engine::Vec2 point{0.f};
  float reach = 0.f;  // world units: close enough
};

class SteeringPlanner {
 public:
  static constexpr int kDirections = 16;
  static constexpr float kSpeed = 5.f;  // world units per second the fighter is assumed to walk

  // A unit direction on the ground, or zero to stand.
  engine::Vec2 Choose(const Sight& sight, const std::optional<Goal>& goal);

  // How bad it is to be at `point` (0: nothing threatens it).
  static float Danger(const Sight& sight, engine::Vec2 point);
  // Where walking `distance` along `direction` from `from` ends: at the first wall in the way.
  static engine::Vec2 Walk(const Sight& sight, engine::Vec2 from, engine::Vec2 direction, float distance);

 private:
  float Score(const Sight& sight, const std::optional<Goal>& goal, engine::Vec2 direction) const;
  engine::Vec2 last_{0.f};
};

}  // namespace rumble::autoplay
