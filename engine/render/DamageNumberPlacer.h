#pragma once
// DamageNumberPlacer: keeps this frame's damage numbers readable on screen. Each number's box is
// lifted, as little as it takes, until it covers neither a health bar nor a number placed before
// it, so that a burst of hits stacks upward instead of piling up on the fighter's bar.
#include <span>
#include <vector>

#include "engine/input/Rect.h"

namespace engine {

class DamageNumberPlacer {
 public:
  static constexpr float kGap = 2.f;  // pixels kept between a number and what it clears
  static constexpr int kMostLifts = 32;

  // Starts a frame: the bars to keep clear of (screen pixels).
  void Begin(std::span<const Rect> bars);
  // Where the number whose box is `box` goes; the result is taken for the rest of the frame.
  Rect Place(Rect box);

 private:
  std::vector<Rect> taken_;  // kept between frames, so that placing allocates nothing once grown
};

}  // namespace engine
