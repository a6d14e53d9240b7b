/*
 * Rasterises shapes into a square buffer of float colours and converts it to 8-bit RGBA. A Shape
 * returns the signed distance from a point to its edge in pixels, negative inside, and the
 * builders return closures that combine freely. Fill() and Stamp() both end in Paint(), which
 * blends over what is there, so the order of calls decides what lies on top. Row 0 is the top and
 * y grows downward.
 */
#include "engine/render/SpriteCanvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

SpriteCanvas::SpriteCanvas(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * size, Colors::Clear) {}

// Blends "source over" with colours not premultiplied by alpha. Half-covered white over opaque
// black gives a = 0.5, outA = 1 and grey 0.5. The early return also keeps outA above zero for the
// division. The caller must keep x and y inside the canvas.
void SpriteCanvas::Paint(int x, int y, const Color& c, float coverage) {
  const float a = std::clamp(coverage, 0.f, 1.f) * c.a;
  if (a <= 0.f) return;
  Color& d = pixels_[static_cast<std::size_t>(y) * size_ + x];
  const float outA = a + d.a * (1.f - a);
  auto mix = [&](float s, float dst) { return (s * a + dst * d.a * (1.f - a)) / outA; };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA};
}

void SpriteCanvas::Fill(const Shape& shape, const Color& color) { FillGradient(shape, color, color); }

void SpriteCanvas::FillGradient(const Shape& shape, const Color& top, const Color& bottom) {
  for (int y = 0; y < size_; ++y) {
    const Color c = Color::Lerp(top, bottom, static_cast<float>(y) / static_cast<float>(size_ - 1));
    for (int x = 0; x < size_; ++x) {
      const float d = shape(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // Turns distance into a one-pixel soft edge: a pixel centre on the edge gets 0.5, one half a
      // pixel inside gets 1, and one half a pixel outside gets 0.
      Paint(x, y, c, 0.5f - d);
    }
  }
}

void SpriteCanvas::Stamp(const std::vector<std::uint8_t>& coverage, int width, int height, Vec2 origin,
                         const Color& color) {
  const int ox = static_cast<int>(std::lround(origin.x)), oy = static_cast<int>(std::lround(origin.y));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int px = ox + x, py = oy + y;
      // Clips per pixel, because a glyph may hang over the canvas edge and Paint() does no bounds
      // check.
      if (px < 0 || py < 0 || px >= size_ || py >= size_) continue;
      Paint(px, py, color, coverage[static_cast<std::size_t>(y) * width + x] / 255.f);
    }
}

SpriteImage SpriteCanvas::Finish() const {
  SpriteImage image{size_, size_, {}};
  image.rgba.reserve(pixels_.size() * 4);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  for (const Color& c : pixels_) image.rgba.insert(image.rgba.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
  return image;
}

SpriteCanvas::Shape SpriteCanvas::Circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}

SpriteCanvas::Shape SpriteCanvas::Ring(Vec2 centre, float radius, float halfWidth) {
  return [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; };
}

SpriteCanvas::Shape SpriteCanvas::RoundedBox(Vec2 centre, Vec2 halfSize, float cornerRadius) {
  return [=](Vec2 p) {
    // q is measured from the corner circle's centre. With half size 10, corner 3 and p 12 to the
    // right of centre, q is (5, -7) and the distance is 5 - 3 = 2.
    const Vec2 q = glm::abs(p - centre) - halfSize + Vec2(cornerRadius);
    return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - cornerRadius;
  };
}

SpriteCanvas::Shape SpriteCanvas::Segment(Vec2 a, Vec2 b, float halfWidth) {
  return [=](Vec2 p) {
    const Vec2 pa = p - a, ba = b - a;
    // h is the nearest point along the segment, clamped to its ends, which makes the caps round.
    // The small minimum keeps a segment of zero length from dividing by zero; it becomes a disc.
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.f, 1.f);
    return glm::length(pa - ba * h) - halfWidth;
  };
}

SpriteCanvas::Shape SpriteCanvas::Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    // d holds the squared distance to the nearest edge so far, so one square root at the end is
    // enough. The list must not be empty.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
      d = std::min(d, glm::dot(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      // Flips the sign for each edge that a horizontal ray from p crosses. An odd number of
      // crossings means inside, whichever way the vertices wind.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

SpriteCanvas::Shape SpriteCanvas::Union(Shape a, Shape b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

SpriteCanvas::Shape SpriteCanvas::Subtract(Shape a, Shape b) {
  return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

SpriteCanvas::Shape SpriteCanvas::Outline(Shape s, float halfWidth) {
  return [=](Vec2 p) { return std::abs(s(p)) - halfWidth; };
}

SpriteCanvas::Shape SpriteCanvas::Star(Vec2 centre, float outer, float inner, int points, float turnDegrees) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner vertices alternate, 36 degrees apart for five points. The -90 puts the first
    // outer point at the top, as y grows downward.
    const float a = glm::radians(turnDegrees - 90.f + 180.f * static_cast<float>(i) / static_cast<float>(points));
    const float r = i % 2 == 0 ? outer : inner;
    v.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
  }
  return Polygon(std::move(v));
}

SpriteCanvas::Shape SpriteCanvas::Heart(Vec2 centre, float size) {
  const float r = size * 0.27f;
  const Vec2 l = centre + Vec2{-size * 0.22f, -size * 0.12f}, rr = centre + Vec2{size * 0.22f, -size * 0.12f};
  auto lobes = Union(Circle(l, r), Circle(rr, r));
  auto point = Polygon({centre + Vec2{-size * 0.46f, -size * 0.02f}, centre + Vec2{size * 0.46f, -size * 0.02f},
                        centre + Vec2{0.f, size * 0.44f}});
  return Union(lobes, point);
}

}  // namespace engine
