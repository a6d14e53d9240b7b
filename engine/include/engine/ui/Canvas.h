#pragma once
// Canvas: the root of a UI tree drawn over the game view (screen-space overlay). Designers lay
// the UI out for the reference resolution; the canvas scales it to the screen by blending the
// width ratio and the height ratio in log space (match 0: scale by width, 1: by height), so the
// canvas covers the screen with Screen size / scale factor canvas units.
//
// Canvases draw in ascending sortingOrder (ties: the order they were enabled); a higher order is
// on top, both for drawing and for pointer hits. Inside a canvas, later siblings are on top of
// earlier ones and children on top of their parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class Canvas : public Component {
  RUMBLE_TYPE(Canvas, Component)

 public:
  Vec2 referenceResolution{1080.f, 1920.f};  // canvas units
  float matchWidthOrHeight = 0.5f;           // 0 width ... 1 height
  int sortingOrder = 0;

  // Pixels per canvas unit for the current screen.
  float scaleFactor() const;
  // The canvas size in canvas units (the screen divided by the scale factor).
  Vec2 size() const;
  Vec2 CanvasToScreen(const Vec2& canvasPoint) const { return canvasPoint * scaleFactor(); }
  Vec2 ScreenToCanvas(const Vec2& pixels) const { return pixels / scaleFactor(); }

  // The scale factor for any screen and reference size.
  static float ScaleFor(const Vec2& screen, const Vec2& reference, float match);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
