#pragma once
// The renderer's GLSL ES 3.00 sources (shared by desktop, WebGL2 and Android builds).
namespace engine::shaders {

// Meshes, instanced: one model matrix, colour and emissive per instance. iEmissive.a carries the
// instance's kind: 0 lit, 1 unlit, 2 + k lit with surface pattern k; 16 is added when the
// instance is outlined.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmissive;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec4 vEmissive;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  // Inverse-transpose of rotation times scale, without a matrix inverse.
  vec3 c0 = iModel0.xyz, c1 = iModel1.xyz, c2 = iModel2.xyz;
  mat3 normalMatrix = mat3(c0 / dot(c0, c0), c1 / dot(c1, c1), c2 / dot(c2, c2));
  vNormal = normalMatrix * aNormal;
  vColor = iColor;
  vEmissive = iEmissive;
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// Toon shading: the sun's light falls in three bands, a soft rim lifts the silhouette off the
// background, and far surfaces melt into the fog, which is the sky's horizon colour.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;  // world positions feed the patterns and the fog
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec4 vEmissive;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, end in world units; end 0: no fog
out vec4 fragColor;

// A steady 0..1 per cell, so that neighbouring slabs differ a little.
float CellShade(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.547); }

// Brightness and glow of the world's surface patterns, from the world position. Each pattern is
// its own build of the shader (PATTERN 1..5, 0 for none): a software rasterizer runs every side
// of a branch, so one shader holding all of them paid for all of them on every pixel.
vec4 Pattern(vec3 p) {
#if PATTERN == 1  // tiles: a soft checker with dark grout
  vec2 cell = floor(p.xz * 0.5);
  vec2 f = fract(p.xz * 0.5);
  float grout = 1.0 - smoothstep(0.0, 0.04, min(min(f.x, f.y), min(1.0 - f.x, 1.0 - f.y)));
  return vec4(vec3(mix(0.94, 1.05, mod(cell.x + cell.y, 2.0)) - 0.18 * grout), 0.0);
#elif PATTERN == 2  // wind ripples in sand
  float w = sin(p.z * 2.2 + sin(p.x * 0.6) * 1.8);
  return vec4(vec3(1.0 + 0.07 * w), 0.0);
#elif PATTERN == 3  // stone blocks in courses, every other course offset
  float row = floor(p.y * 2.5);
  float along = (p.x + p.z) * 1.25 + 0.5 * mod(row, 2.0);
  float fy = fract(p.y * 2.5), fx = fract(along);
  float joint = 1.0 - smoothstep(0.0, 0.07, min(min(fy, 1.0 - fy), min(fx, 1.0 - fx) * 2.0));
  return vec4(vec3(1.0 - 0.25 * joint), 0.0);
#elif PATTERN == 4  // drifts: broad soft swells with a finer ripple
  float d = cos(p.x * 0.45) * cos(p.z * 0.35 + p.x * 0.15) + 0.5 * sin(p.x * 1.7 + p.z * 1.3);
  return vec4(vec3(0.96 + 0.06 * d), 0.0);
#else  // basalt slabs with glowing cracks
  vec2 q = p.xz * 0.4 + vec2(0.5 * floor(p.z * 0.4), 0.0);
  vec2 f = fract(q);
  float crack = 1.0 - smoothstep(0.0, 0.05, min(min(f.x, f.y), min(1.0 - f.x, 1.0 - f.y)));
  return vec4(vec3((0.85 + 0.3 * CellShade(floor(q))) * (1.0 - 0.5 * crack)), crack);
#endif
}

void main() {
  float kind = vEmissive.a;
  if (kind > 15.5) kind -= 16.0;
  vec3 toCamera = uCameraPosition - vWorld;
  float distance = length(toCamera);
  float fog = uFogRange.y > 0.0 ? smoothstep(uFogRange.x, uFogRange.y, distance) : 0.0;
  if (kind > 0.5 && kind < 1.5) {
    fragColor = vec4(mix(vColor.rgb, uFogColor, fog), vColor.a);
    return;
  }
  vec3 n = normalize(vNormal);
  float lambert = dot(n, -uLightDirection);
  float band = 0.45 + 0.3 * smoothstep(0.0, 0.06, lambert) + 0.25 * smoothstep(0.45, 0.51, lambert);
  vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
  float edge = 1.0 - max(dot(n, toCamera / distance), 0.0);
  float rim = edge * edge * edge;
  vec3 base = vColor.rgb;
  vec3 glow = vEmissive.rgb;
#if PATTERN > 0
  // Ground patterns lie on top faces only; the sides of a slab are its plain, shaded edge.
  bool onTop = n.y > 0.5 || PATTERN == 3;
  vec4 pattern = onTop ? Pattern(vWorld) : vec4(0.82, 0.82, 0.82, 0.0);
  base *= pattern.rgb;
  glow += pattern.a * vec3(1.0, 0.42, 0.08);
#endif
  vec3 lit = base * (ambient * 0.5 + uLightColor * band * 0.7) + uSkyColor * rim * 0.35 + glow;
  fragColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

// Outlines: the same instances drawn again as a slightly larger shell showing only its back faces,
// in a dark shade of their colour. Instances without the outline mark collapse to nothing.
inline constexpr const char* kOutlineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmissive;
uniform mat4 uViewProjection;
uniform float uOutlineWidth;  // world units
out vec3 vColor;
void main() {
  if (iEmissive.a < 15.5) {
    gl_Position = vec4(0.0, 0.0, 2.0, 1.0);  // outside the clip volume
    vColor = vec3(0.0);
    return;
  }
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec3 centre = iModel3.xyz;
  vec3 world = (model * vec4(aPosition, 1.0)).xyz;
  // Pushed out from the mesh centre rather than along the normal, so box corners stay closed.
  vec3 away = world - centre;
  float len = length(away);
  world += len > 1e-4 ? away / len * uOutlineWidth : vec3(0.0);
  vColor = iColor.rgb * 0.18 + vec3(0.02, 0.015, 0.03);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kOutlineFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The sky: a full-screen quad at the far plane, coloured by the height of the view ray, with
// a soft glow where the sun stands.
inline constexpr const char* kSkyVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
out vec2 vNdc;
void main() {
  vNdc = aCorner;
  gl_Position = vec4(aCorner, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision mediump float;
in vec2 vNdc;
uniform vec3 uCameraForward;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec2 uHalfExtent;  // tan of half the field of view, times the aspect for x
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  vec3 ray = normalize(uCameraForward + uCameraRight * vNdc.x * uHalfExtent.x + uCameraUp * vNdc.y * uHalfExtent.y);
  float up = smoothstep(-0.02, 0.55, ray.y);
  vec3 sky = mix(uSkyHorizon, uSkyTop, up);
  float sun = max(dot(ray, uSunDirection), 0.0);
  float s2 = sun * sun, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8;
  sky += uSunColor * (s16 * s16 * s16 * 0.6 + s4 * s2 * 0.12);
  fragColor = vec4(sky, 1.0);
}
)";

// Blob shadows: a ground quad per instance (centre, radius, opacity).
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentreRadius;
layout(location = 2) in float iOpacity;
uniform mat4 uViewProjection;
out vec2 vLocal;
out float vOpacity;
void main() {
  vLocal = aCorner;
  vOpacity = iOpacity;
  vec3 p = iCentreRadius.xyz + vec3(aCorner.x, 0.0, aCorner.y) * iCentreRadius.w;
  gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// Full opacity up to d = 0.35, half at 0.675, nothing from 1.0 on. The quad's corners lie at d of
// about 1.41, so its square outline never shows.
inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in float vOpacity;
out vec4 fragColor;
void main() {
  float d = length(vLocal);
  fragColor = vec4(0.0, 0.0, 0.0, vOpacity * (1.0 - smoothstep(0.35, 1.0, d)));
}
)";

// Particles: camera-facing quads per instance (position, size, colour).
inline constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vLocal;
out vec4 vColor;
out float vRing;
void main() {
  vLocal = aCorner;
  vColor = iColor;
  // A negative size lays the quad flat on the ground plane (a shockwave ring).
  vRing = iPositionSize.w < 0.0 ? 1.0 : 0.0;
  vec3 right = mix(uCameraRight, vec3(1.0, 0.0, 0.0), vRing);
  vec3 up = mix(uCameraUp, vec3(0.0, 0.0, 1.0), vRing);
  vec3 p = iPositionSize.xyz + (right * aCorner.x + up * aCorner.y) * (0.5 * abs(iPositionSize.w));
  gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in vec4 vColor;
in float vRing;
out vec4 fragColor;
void main() {
  float r = length(vLocal);
  float puff = 1.0 - smoothstep(0.2, 1.0, r);
  float ring = smoothstep(0.72, 0.86, r) * (1.0 - smoothstep(0.9, 1.0, r));
  fragColor = vec4(vColor.rgb, vColor.a * mix(puff, ring, vRing));
}
)";

// UI: screen-pixel quads; aKind 0 samples the sprite atlas, 1 the font atlas (coverage in red), 2
// is a plain colour.
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aKind;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out float vKind;
void main() {
  vUv = aUv;
  vColor = aColor;
  vKind = aKind;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Built twice: for the atlases' quads (in one draw call, whichever atlas they sample) and, with
// UI_SOLID, for plain colour ones. A software rasterizer runs both sides of a branch, and sampling
// both atlases on every pixel of a full-screen dimmer cost more than the rest of the UI.
inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vKind;
uniform sampler2D uSprites;
uniform sampler2D uFont;
out vec4 fragColor;
void main() {
#if UI_SOLID
  fragColor = vColor;
#else
  if (vKind < 0.5) {
    fragColor = texture(uSprites, vUv) * vColor;
  } else {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uFont, vUv).r);
  }
#endif
}
)";

}  // namespace engine::shaders
