/*
 * Averages frame times over windows of 30 and moves the scale at most one step per window, between
 * half the ceiling and the ceiling.
 */
#include "RenderScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kStallMs = 100.0;
}

RenderScale::RenderScale(double pixelRatio) { SetPixelRatio(pixelRatio); }

void RenderScale::SetPixelRatio(double pixelRatio) {
  pixelRatio_ = std::isfinite(pixelRatio) && pixelRatio > 0.0 ? pixelRatio : 1.0;
  ceiling_ = std::min(pixelRatio_, kMaxScale);
  floor_ = ceiling_ * kMinShare;
  scale_ = ceiling_;
  sumMs_ = 0.0;
  frames_ = 0;
  steadyWindows_ = 0;
  riseAfter_ = kSteadyWindowsToRise;
  justRose_ = false;
}

bool RenderScale::Sample(double frameMs, double budgetMs) {
  if (!std::isfinite(frameMs) || frameMs <= 0.0 || frameMs > kStallMs || budgetMs <= 0.0) return false;
  sumMs_ += frameMs;
  if (++frames_ < kWindow) return false;
  const double mean = sumMs_ / frames_;
  sumMs_ = 0.0;
  frames_ = 0;
  const double before = scale_;
  // At a 60 Hz budget of 16.7 ms, a mean above about 19.2 ms steps down and one up to 17.5 ms
  // counts as steady; anything between resets the steady count. From 2.0 the steps down are 1.7,
  // 1.445, 1.228, 1.044, then the floor, 1.0.
  if (mean > budgetMs * kSlowFactor) {
    if (justRose_) riseAfter_ *= 2;
    steadyWindows_ = 0;
    scale_ = std::max(floor_, scale_ * kStep);
  } else if (mean <= budgetMs * kSteadyFactor && scale_ < ceiling_) {
    if (++steadyWindows_ >= riseAfter_) {
      steadyWindows_ = 0;
      scale_ = std::min(ceiling_, scale_ / kStep);
    }
  } else {
    steadyWindows_ = 0;
  }
  justRose_ = scale_ > before;
  return scale_ != before;
}

}  // namespace engine
