#pragma once
// The swing of a punch: starts and ends at 0, peaks at 1 early on and dies away linearly.
#include <cmath>
#include <numbers>

namespace engine::motion {

// t: progress 0..1; vibrato: half-swings over the punch; elasticity 0..1: the share of each swing
// back past the rest value.
inline float PunchWave(float t, int vibrato, float elasticity) {
  if (t <= 0.f || t >= 1.f) return 0.f;
  const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
  const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
  return (1.f - t) * (wave < 0.f ? wave * elasticity : wave);
}

}  // namespace engine::motion
