#pragma once
// Random: the one seedable generator of the game. A run with the same seed draws the same values.
// Each runtime has its own generator (seeded 12345 until Seed is called): the calls draw from
// the current runtime's.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  // Uniform in [a, b]: both ends can be drawn.
  static float Range(float a, float b);
  // Uniform in [a, b): b is never drawn; returns a when b <= a.
  static int Range(int a, int b);
  static float value() { return Range(0.f, 1.f); }
  // A chance in percent passes when a draw in [0, 100] is below it.
  static bool Chance(float percent) { return Range(0.f, 100.f) < percent; }
};

}  // namespace engine
