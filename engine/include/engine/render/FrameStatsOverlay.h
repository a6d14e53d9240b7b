#pragma once
// FrameStatsOverlay: the small panel that F3 shows over everything in the desktop window: frames
// per second, frame time, draw calls, and the milliseconds of physics and game logic. Hidden
// until toggled. Times are means over half-second windows so that the digits hold still long
// enough to read; the draw calls follow every frame. The very first frame after showing
// is shown at once, so the panel never opens empty.
#include <string>
#include <vector>

#include "engine/core/FrameTimings.h"
#include "engine/render/RenderStats.h"

namespace engine {

struct FrameStatsFigures {
  double fps = 0.0;
  double frameMs = 0.0;  // real time between frames
  int drawCalls = 0;
  double physicsMs = 0.0;
  double logicMs = 0.0;
};

class FrameStatsOverlay {
 public:
  static constexpr double kWindowSeconds = 0.5;

  bool visible() const { return visible_; }
  // Showing starts afresh: what was measured before the panel was hidden is forgotten.
  void Toggle();
  // One finished frame: its real length in seconds, where its time went and what it drew.
  void Sample(double frameSeconds, const FrameTimings& timings, const RenderStats& stats);
  const FrameStatsFigures& figures() const { return shown_; }
  // The panel's text, one line a figure.
  std::vector<std::string> Lines() const;

 private:
  void Publish();

  bool visible_ = false;
  bool published_ = false;
  FrameStatsFigures shown_;
  int frames_ = 0;
  double seconds_ = 0.0, physicsMs_ = 0.0, logicMs_ = 0.0;
};

}  // namespace engine
