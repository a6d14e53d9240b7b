#pragma once
// Vector helpers the fighters use to turn their models: Euler angles are treated as a plain
// vector and swung toward a goal, so faster characters turn faster.
#include "engine/core/Math.h"

namespace Vesk::Module {

// Turns `current` toward `target` by at most `maxRadiansDelta` (radians) and changes its length
// by at most `maxMagnitudeDelta`. A zero vector on either side moves straight toward the target.
engine::Vec3 RotateTowards(const engine::Vec3& current, const engine::Vec3& target, float maxRadiansDelta,
                           float maxMagnitudeDelta);

}  // namespace Vesk::Module
