#include "FramePacer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {

float FramePacer::NextFrame() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const float seconds = frameStart_ == 0
                            ? 1.f / 60.f
                            : static_cast<float>(now - frameStart_) / static_cast<float>(SDL_GetPerformanceFrequency());
  frameStart_ = now;
  return std::clamp(seconds, 0.f, kMaxFrameSeconds);
}

void FramePacer::Wait(int targetFps) {
  if (targetFps <= 0 || frameStart_ == 0) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double budget = 1.0 / targetFps;
  // The whole rest is slept: the system's timer wakes within a fraction of a millisecond, while
  // spinning the last of it kept a third of a core busy at 60 frames a second. A sleep cut
  // short sleeps again.
  for (;;) {
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / frequency;
    const double left = budget - elapsed;
    if (left <= 0.0) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
}

}  // namespace engine
