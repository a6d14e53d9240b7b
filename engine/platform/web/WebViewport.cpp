/*
 * Sanitizes the page's measurements once, in the constructor, and derives the drawing buffer's
 * size from them. SafeArea then works from those stored sizes, so its divisions cannot meet a zero
 * width or height.
 */
#include "WebViewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
double Positive(double v) { return std::isfinite(v) && v > 0.0 ? v : 1.0; }
float Inset(float v) { return std::isfinite(v) && v > 0.f ? v : 0.f; }
}  // namespace

WebViewport::WebViewport(double cssWidth, double cssHeight, double pixelRatio) {
  const double width = Positive(cssWidth), height = Positive(cssHeight);
  // The cap applies before rounding: 390 x 844 CSS pixels at a ratio of 4 give a buffer of 1170 x
  // 2532.
  const double ratio = std::min(Positive(pixelRatio), kMaxPixelRatio);
  cssWidth_ = static_cast<float>(width);
  cssHeight_ = static_cast<float>(height);
  drawableWidth_ = std::max(1, static_cast<int>(std::lround(width * ratio)));
  drawableHeight_ = std::max(1, static_cast<int>(std::lround(height * ratio)));
}

Rect WebViewport::SafeArea(const CssInsets& insets) const {
  // Taken from the real buffer size rather than the page's ratio, so the cap and the rounding are
  // included.
  const float sx = static_cast<float>(drawableWidth_) / cssWidth_;
  const float sy = static_cast<float>(drawableHeight_) / cssHeight_;
  const float left = Inset(insets.left) * sx, right = Inset(insets.right) * sx;
  const float top = Inset(insets.top) * sy, bottom = Inset(insets.bottom) * sy;
  const float width = static_cast<float>(drawableWidth_) - left - right;
  const float height = static_cast<float>(drawableHeight_) - top - bottom;
  if (width <= 0.f || height <= 0.f)
    return {0.f, 0.f, static_cast<float>(drawableWidth_), static_cast<float>(drawableHeight_)};
  return {left, bottom, width, height};
}

}  // namespace engine
