#pragma once
// UiBatch: the UI's triangles of one frame in screen pixels (origin bottom-left), so that the
// whole UI goes to the GPU in one draw call. Each vertex says which atlas it samples.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UiVertex {
  float x, y;  // pixels
  float u, v;
  float r, g, b, a;
  float kind;  // 0 sprite atlas, 1 font atlas, 2 plain colour
};

struct UvRect {
  Vec2 min{0.f};  // top-left of the sprite in the atlas
  Vec2 max{1.f};  // bottom-right
};

class UiBatch {
 public:
  enum Kind { kSprite = 0, kText = 1, kSolid = 2 };

  void Clear() { vertices_.clear(); }
  // Corners lower-left, upper-left, upper-right, lower-right (pixels); `uv` maps the same way,
  // its min being the upper-left.
  void AddQuad(const Vec2 corners[4], const UvRect& uv, const Color& color, Kind kind);
  void AddTriangle(const Vec2 p[3], const Vec2 uv[3], const Color& color, Kind kind);
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  int quadCount() const { return static_cast<int>(vertices_.size() / 6); }

 private:
  void Push(const Vec2& p, const Vec2& uv, const Color& c, Kind kind);
  std::vector<UiVertex> vertices_;
};

}  // namespace engine
