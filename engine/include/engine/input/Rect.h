#pragma once
// Rect: an axis-aligned rectangle given by its lower-left corner and its size. Screen rectangles
// are in pixels with the origin at the bottom-left of the screen; UI rectangles are in canvas units.
#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0.f;  // left edge
  float y = 0.f;  // bottom edge
  float width = 0.f;
  float height = 0.f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  static Rect FromMinMax(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges are inside on the lower-left and outside on the upper-right, so tiles never share a point.
  bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
