#pragma once
// RectTransformUtility: conversions between world, screen and UI spaces for HUD code (a health
// bar over an enemy, a damage number at a hit).
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
 public:
  // Through the installed ScreenProjector (pixels; a world point without projector is returned
  // as it is).
  static Vec2 WorldToScreenPoint(const Vec3& world);
  // A screen point (pixels) in an element's local space; false when it cannot be mapped.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vec2& pixels, Vec2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vec2& pixels);
};

}  // namespace engine
