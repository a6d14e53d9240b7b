#pragma once
// The floor decal pass's GLSL ES 3.00 sources. With a stencil each decal draws its own quad
// twice: its fill where no stronger fill lies yet, then its outline over all fills; each pixel
// weighs one decal at a time. Without a stencil one quad per batch weighs every decal of the
// batch at once, to the same picture at many times the cost.
namespace engine::shaders {

// Signed distance in world units to the edge of the decal, negative inside. vShape: centre x, z
// and half size; vAxis: the shape's x axis, disc flag and outline width.
#define RUMBLE_DECAL_EDGE                                                \
  "float Edge(vec2 p) {\n"                                               \
  "  vec2 q = p - vShape.xy;\n"                                          \
  "  vec2 a = vAxis.xy;\n"                                               \
  "  vec2 l = vec2(dot(q, a), dot(q, vec2(-a.y, a.x)));\n"               \
  "  vec2 h = max(vShape.zw, vec2(1e-4));\n"                             \
  "  if (vAxis.z > 0.5) return (length(l / h) - 1.0) * min(h.x, h.y);\n" \
  "  vec2 d = abs(l) - h;\n"                                             \
  "  return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);\n"            \
  "}\n"

// One decal per instance: its drawn bounds, floor height, shape, axis, fill and outline.
inline constexpr const char* kDecalOneVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iRect;
layout(location = 2) in float iHeight;
layout(location = 3) in vec4 iShape;
layout(location = 4) in vec4 iAxis;
layout(location = 5) in vec4 iColor;
uniform mat4 uViewProjection;
out vec2 vWorld;
flat out vec4 vShape;
flat out vec4 vAxis;
flat out vec4 vColor;
void main() {
  vWorld = mix(iRect.xy, iRect.zw, aCorner * 0.5 + 0.5);
  vShape = iShape;
  vAxis = iAxis;
  vColor = iColor;
  gl_Position = uViewProjection * vec4(vWorld.x, iHeight, vWorld.y, 1.0);
}
)";

// vColor: the fill colour and opacity. Discarded pixels leave the stencil unmarked for the
// weaker fills after this one.
inline constexpr const char* kDecalFillFragment = R"(#version 300 es
precision highp float;
const float kMaxFill = 0.4;
in vec2 vWorld;
flat in vec4 vShape;
flat in vec4 vAxis;
flat in vec4 vColor;
out vec4 fragColor;
)" RUMBLE_DECAL_EDGE R"(
void main() {
  float f = min(vColor.a, kMaxFill);
  if (f <= 0.0 || Edge(vWorld) > 0.0) discard;
  fragColor = vec4(vColor.rgb * f, f);
}
)";

// vColor: the outline colour. Every pixel of the quad is written, clear ones as nothing, so this
// pass also empties the stencil the fills marked.
inline constexpr const char* kDecalLineFragment = R"(#version 300 es
precision highp float;
const float kRim = 0.035;
in vec2 vWorld;
flat in vec4 vShape;
flat in vec4 vAxis;
flat in vec4 vColor;
out vec4 fragColor;
)" RUMBLE_DECAL_EDGE R"(
void main() {
  float d = Edge(vWorld);
  float w = vAxis.w;
  vec4 line = vec4(0.0);
  // A bright band with a dark rim inside it reads on light and dark floors alike.
  if (d <= 0.0 && d > -w)
    line = vec4(vColor.rgb, 0.95);
  else if (d <= -w && d > -w - kRim && w > 0.0)
    line = vec4(0.0, 0.0, 0.0, 0.45);
  fragColor = vec4(line.rgb * line.a, line.a);
}
)";

#undef RUMBLE_DECAL_EDGE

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
