#pragma once
// SafeGround: where a revived fighter stands again. It remembers the last spot where the fighter
// stood on a floor with no kill volume within reach; when that spot is gone (its room sank) or
// the fighter never stood anywhere safe, the nearest guide point of the scene serves. Reviving
// where the fighter fell would drop it straight back into the pit that killed it.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace Vesk::Gameplay {

class SafeGround {
 public:
  static constexpr float kClearance = 1.f;       // world units between the feet and any kill volume
  static constexpr float kRecheckMoves = 0.25f;  // world units moved before a spot is checked again

  // The fighter stands at `feet` this frame, alive and in play.
  void Observe(const engine::Vec3& feet);
  // Where to revive a fighter that died at `fell`: the last safe spot when it still is one, else
  // the nearest guide point, else nothing (revive in place).
  std::optional<engine::Vec3> SpotFor(const engine::Vec3& fell);
  // Floor under the feet and no kill volume within kClearance.
  bool IsSafe(const engine::Vec3& feet);

 private:
  std::optional<engine::Vec3> NearestGuidePoint(const engine::Vec3& from);

  std::optional<engine::Vec3> last_;
  std::optional<engine::Vec3> checkedAt_;
  std::vector<engine::Collider*> found_;  // kept so that a check allocates nothing
};

}  // namespace Vesk::Gameplay
