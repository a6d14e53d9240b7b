#pragma once
// Finger: one thumb on the touch screen, fed into the engine's input as the window's events
// would be (the mouse finger, which the game reads as the primary pointer). Events queue until the
// next frame begins.
#include "engine/core/Math.h"

namespace rumble::autoplay {

class Finger {
 public:
  void Press(engine::Vec2 at);
  void MoveTo(engine::Vec2 at);
  void Release();
  bool down() const { return down_; }

 private:
  bool down_ = false;
  engine::Vec2 position_{0.f};
};

}  // namespace rumble::autoplay
