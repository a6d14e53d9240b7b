/*
 * Expands quads and triangles into a flat list of vertices, three per triangle, without an index
 * buffer.
 */
#include "UiBatch.h"

namespace engine {

void UiBatch::Push(const Vec2& p, const Vec2& uv, const Color& c, Kind kind) {
  vertices_.push_back({p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a, static_cast<float>(kind)});
}

void UiBatch::AddQuad(const Vec2 corners[4], const UvRect& uv, const Color& color, Kind kind) {
  const Vec2 uvs[4] = {{uv.min.x, uv.max.y}, uv.min, {uv.max.x, uv.min.y}, uv.max};
  // The quad is split along the diagonal from lower-left to upper-right; its six vertices are what
  // quadCount divides by.
  for (int i : {0, 1, 2, 0, 2, 3}) Push(corners[i], uvs[i], color, kind);
}

void UiBatch::AddTriangle(const Vec2 p[3], const Vec2 uv[3], const Color& color, Kind kind) {
  for (int i = 0; i < 3; ++i) Push(p[i], uv[i], color, kind);
}

}  // namespace engine
