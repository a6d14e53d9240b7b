#pragma once
// Autoplay: one level played by the bot inside the app's frame loop. Before each frame the bot
// feeds the input from what the last frame showed; after it the screen is read and the record
// kept. Once the level is won or lost for good the run goes on for a short moment (so the result
// panel's reward is in) and then asks the runtime to quit.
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

  Autoplay(engine::Runtime& runtime, std::string scene, std::uint32_t seed);
  // Hooks this autoplay into the app loop's options; it must outlive the loop.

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
};

}  // namespace rumble::autoplay
