#pragma once
// Autoplay: one level played by the bot inside the app's frame loop. Before each frame the bot
// feeds the input from what the last frame showed; after it the screen is read and the record
// kept. Once the level is won or lost for good the run goes on for a short moment (so the result
// panel's reward is in) and then asks the runtime to quit. A run with a game-time limit that is
// still playing when the limit comes quits too, unfinished, so a bot stuck in a corner ends.
#include <cstdint>
#include <optional>
#include <string>

#include "AutoplayBot.h"
#include "RunSummary.h"
#include "ScreenReader.h"

namespace engine {
class Runtime;
struct AppOptions;
}  // namespace engine

namespace rumble::autoplay {

class Autoplay {
 public:
  static constexpr int kLingerFrames = 30;
  static constexpr float kDefaultLimitSeconds = 30.f * 60.f;  // game time

  Autoplay(engine::Runtime& runtime, std::string scene, std::uint32_t seed, Skill skill = Skill::Expert);
  // Seconds of game time after which the run stops; 0 (the default) plays on until won or lost.
  void LimitGameTime(float seconds) { limitSeconds_ = seconds; }

  void BeforeFrame();
  void AfterFrame();
  // The record so far, with the clock and the log read now.
  RunRecord Finish() const;

 private:
  engine::Runtime& runtime_;
  ScreenReader reader_;
  AutoplayBot bot_;
  RunSummary summary_;
  Sight sight_;
  int errorsAtStart_ = 0;
  int lingering_ = 0;
  float limitSeconds_ = 0.f;
};

}  // namespace rumble::autoplay
