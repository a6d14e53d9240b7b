#pragma once
// SpriteCanvas: a small raster for drawing sprites by code. Shapes are signed distance functions
// (negative inside, in pixels), so edges come out anti-aliased at any size. Coordinates run from
// the top-left corner, y down, in pixels; painting composites "over" what is there.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SpriteFactory.h"

namespace engine {

class SpriteCanvas {
 public:
  using Shape = std::function<float(Vec2)>;

  explicit SpriteCanvas(int size);
  int size() const { return size_; }

  void Fill(const Shape& shape, const Color& color);
  // Fills with a vertical gradient from `top` to `bottom`.
  void FillGradient(const Shape& shape, const Color& top, const Color& bottom);
  // Paints a coverage bitmap (0..255) with its top-left at `origin`.
  void Stamp(const std::vector<std::uint8_t>& coverage, int width, int height, Vec2 origin, const Color& color);
  SpriteImage Finish() const;

  // Shapes.
  static Shape Circle(Vec2 centre, float radius);
  static Shape Ring(Vec2 centre, float radius, float halfWidth);
  static Shape RoundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius);
  static Shape Segment(Vec2 a, Vec2 b, float halfWidth);
  static Shape Polygon(std::vector<Vec2> points);
  static Shape Union(Shape a, Shape b);
  static Shape Subtract(Shape a, Shape b);
  static Shape Outline(Shape s, float halfWidth);
  static Shape Star(Vec2 centre, float outer, float inner, int points, float turnDegrees = 0.f);
  static Shape Heart(Vec2 centre, float size);

 private:
  void Paint(int x, int y, const Color& c, float coverage);
  int size_;
  std::vector<Color> pixels_;
};

}  // namespace engine
