/*
 * Averages frame, physics and logic times over a window and formats them as text lines. Sample
 * adds to running sums; Publish turns the sums into averages and clears them for the next window.
 * The draw call count skips the averaging and follows the latest sample.
 */
#include "engine/render/FrameStatsOverlay.h"

#include <cstdio>

namespace engine {

void FrameStatsOverlay::Toggle() {
  visible_ = !visible_;
  if (!visible_) return;
  *this = FrameStatsOverlay{};
  // The reset above overwrites visible_ along with the sums, so it is set again here.
  visible_ = true;
}

void FrameStatsOverlay::Sample(double frameSeconds, const FrameTimings& timings, const RenderStats& stats) {
  ++frames_;
  seconds_ += frameSeconds > 0.0 ? frameSeconds : 0.0;
  physicsMs_ += timings.physicsMs;
  logicMs_ += timings.logicMs;
  shown_.drawCalls = stats.drawCalls;
  // Frame lengths summed in floating point may fall a hair short of the window.
  if (!published_ || seconds_ >= kWindowSeconds - 1e-9) Publish();
}

void FrameStatsOverlay::Publish() {
  // Sample counts the frame before it publishes, so n is at least 1. For example, 30 frames over
  // 0.5 s give 60 fps and 16.7 ms.
  const double n = static_cast<double>(frames_);
  shown_.fps = seconds_ > 0.0 ? n / seconds_ : 0.0;
  shown_.frameMs = seconds_ * 1000.0 / n;
  shown_.physicsMs = physicsMs_ / n;
  shown_.logicMs = logicMs_ / n;
  published_ = true;
  frames_ = 0;
  seconds_ = physicsMs_ = logicMs_ = 0.0;
}

std::vector<std::string> FrameStatsOverlay::Lines() const {
  char line[5][48];
  std::snprintf(line[0], sizeof line[0], "%.0f fps", shown_.fps);
  std::snprintf(line[1], sizeof line[1], "frame %.1f ms", shown_.frameMs);
  std::snprintf(line[2], sizeof line[2], "draw calls %d", shown_.drawCalls);
  std::snprintf(line[3], sizeof line[3], "physics %.2f ms", shown_.physicsMs);
  std::snprintf(line[4], sizeof line[4], "logic %.2f ms", shown_.logicMs);
  return {line[0], line[1], line[2], line[3], line[4]};
}

}  // namespace engine
