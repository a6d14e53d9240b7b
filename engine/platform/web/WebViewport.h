#pragma once
// WebViewport: the page's measures in the engine's terms. The canvas is laid out in CSS pixels;
// its drawing buffer has devicePixelRatio times as many pixels a side (capped: a phone at 4x
// would draw four times the pixels of 2x for no visible gain), and the safe area comes from the
// CSS env(safe-area-inset-*) values, measured from the edges in CSS pixels.
#include "engine/input/Rect.h"

namespace engine {

struct CssInsets {
  float top = 0.f, right = 0.f, bottom = 0.f, left = 0.f;
};

class WebViewport {
 public:
  static constexpr double kMaxPixelRatio = 3.0;

  WebViewport(double cssWidth, double cssHeight, double pixelRatio);

  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  float cssWidth() const { return cssWidth_; }
  float cssHeight() const { return cssHeight_; }
  // The part of the drawing buffer no notch or system bar covers, in pixels from the bottom-left.
  // Insets that leave nothing (a bad reading) give the whole screen.
  Rect SafeArea(const CssInsets& insets) const;

 private:
  float cssWidth_, cssHeight_;
  int drawableWidth_, drawableHeight_;
};

}  // namespace engine
