#pragma once
// CasualSkill: the limits of a person's eyes and thumb, laid over the bot's senses and hands. A
// warning, a trap or a shot is seen a quarter of a second after it shows (and a shot where it was
// then); the stick wanders a little off the chosen direction, as a thumb drifts on glass; now and
// then a power-up other than the best is walked into. All of it comes from its own stream, seeded
// from the run's seed, so one seed plays one game.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Sight.h"

namespace rumble::autoplay {

enum class Skill { Expert, Casual };

class CasualSkill {
 public:
  static constexpr int kSeeLateFrames = 15;           // a quarter of a second at 60 frames a second
  static constexpr float kWanderRadians = 0.55f;      // the drift's usual size, either way
  static constexpr float kWanderSettle = 0.96f;       // how much of the drift stays from frame to frame
  static constexpr float kMostWander = 1.f;           // radians: a thumb never pushes sideways or back
  static constexpr float kMissedChoiceChance = 0.4f;  // of walking into another power-up than the best

  explicit CasualSkill(std::uint32_t seed);

  // The frame as a person takes it in: hazards and shots as they were kSeeLateFrames ago. Called
  // once a frame, in order.
  Sight See(const Sight& now);
  // The stick's direction after the thumb's drift (zero stays zero: a lifted push is no push).
  engine::Vec2 Drift(engine::Vec2 direction);
  // Which of the offered power-ups the thumb walks into, given the one it meant: the same choice
  // for as long as the same offer shows.
  const SeenPickup* Choose(const std::vector<SeenPickup>& offered, const SeenPickup* meant);

 private:
  struct Glance {
    std::vector<GroundPatch> hazards;
    std::vector<SeenProjectile> projectiles;
  };
  std::mt19937 random_;
  std::deque<Glance> glances_;
  float wander_ = 0.f;
  std::vector<std::string> offer_;   // the names of the offer the choice was made for
  std::optional<std::string> whim_;  // the power-up taken instead of the meant one, for that offer
};

}  // namespace rumble::autoplay
