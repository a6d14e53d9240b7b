#pragma once
// The floor decal pass's GLSL ES 3.00 sources. One quad per batch covers the floor area its
// decals draw into; each pixel of it weighs every decal of the batch at once, so overlapping
// fills take the strongest one instead of piling up, and every outline is drawn over all fills.
namespace engine::shaders {

inline constexpr int kDecalBatch = 16;

inline constexpr const char* kDecalVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iRect;
layout(location = 2) in float iHeight;
uniform mat4 uViewProjection;
out vec2 vWorld;
void main() {
  vWorld = mix(iRect.xy, iRect.zw, aCorner * 0.5 + 0.5);
  gl_Position = uViewProjection * vec4(vWorld.x, iHeight, vWorld.y, 1.0);
}
)";

// uShape: centre x, z and half size; uAxis: the shape's x axis and disc flag; uColor: fill colour
// and opacity; uLine: outline colour and width; uClip: the floor area as min x, z and max x, z.
inline constexpr const char* kDecalFragment = R"(#version 300 es
precision highp float;
const int kBatch = 16;
const float kMaxFill = 0.4;
const float kRim = 0.035;
uniform int uCount;
uniform vec4 uShape[kBatch];
uniform vec4 uAxis[kBatch];
uniform vec4 uColor[kBatch];
uniform vec4 uLine[kBatch];
uniform vec4 uClip[kBatch];
in vec2 vWorld;
out vec4 fragColor;

// Signed distance in world units to the edge of decal i, negative inside.
float Edge(int i, vec2 p) {
  vec2 q = p - uShape[i].xy;
  vec2 a = uAxis[i].xy;
  vec2 l = vec2(dot(q, a), dot(q, vec2(-a.y, a.x)));
  vec2 h = max(uShape[i].zw, vec2(1e-4));
  if (uAxis[i].z > 0.5) return (length(l / h) - 1.0) * min(h.x, h.y);
  vec2 d = abs(l) - h;
  return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

void main() {
  float fill = 0.0;
  vec3 fillColor = vec3(0.0);
  vec4 line = vec4(0.0);
  for (int i = 0; i < kBatch; ++i) {
    if (i >= uCount) break;
    vec4 clip = uClip[i];
    if (any(lessThan(vWorld, clip.xy)) || any(greaterThan(vWorld, clip.zw))) continue;
    float d = Edge(i, vWorld);
    if (d > 0.0) continue;
    vec4 c = uColor[i];
    float f = min(c.a, kMaxFill);
    if (f > fill) {
      fill = f;
      fillColor = c.rgb;
    }
    float w = uLine[i].w;
    if (w <= 0.0) continue;
    // A bright band with a dark rim inside it reads on light and dark floors alike.
    if (d > -w)
      line = vec4(uLine[i].rgb, 0.95);
    else if (d > -w - kRim && line.a < 0.5)
      line = vec4(0.0, 0.0, 0.0, 0.45);
  }
  float alpha = line.a + fill * (1.0 - line.a);
  if (alpha <= 0.0) discard;
  fragColor = vec4(line.rgb * line.a + fillColor * fill * (1.0 - line.a), alpha);
}
)";

}  // namespace engine::shaders
