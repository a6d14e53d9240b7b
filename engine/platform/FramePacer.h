#pragma once
// FramePacer: measures real frame time and, when Time::targetFrameRate asks for it, sleeps the
// rest of each frame away.
#include <cstdint>

namespace engine {

class FramePacer {
 public:
  static constexpr float kMaxFrameSeconds = 0.1f;  // a long stall counts as one slow frame

  // Seconds since the previous call (the first call gives 1/60).
  float NextFrame();
  // Sleeps until 1/targetFps seconds have passed since the frame began (no-op when <= 0).
  void Wait(int targetFps);

 private:
  std::uint64_t frameStart_ = 0;
};

}  // namespace engine
