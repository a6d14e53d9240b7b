/*
 * Pairs of vertex and fragment sources, joined by matching in and out names. Attribute locations
 * and sizes must agree with the layouts the C++ passes set up, and uniform names with the strings
 * they look up. The shadow and particle pairs take a corner in -1..1 and pass it on as vLocal,
 * from which a soft disc is shaped. Each text starts with #version directly after the opening
 * parenthesis, because GLSL ES 3.00 accepts no line before it. The mesh normal matrix needs model
 * columns that are perpendicular and not zero.
 */
#pragma once
// The renderer's GLSL ES 3.00 sources (shared by desktop, WebGL2 and Android builds).
namespace engine::shaders {

// Lit and unlit meshes, instanced: one model matrix, colour and emissive per instance.
// iEmissive.a > 0.5 marks an unlit instance.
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
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// uLightDirection is the way light travels, so it is negated to point at the light. The normal is
// normalised again because scaling and interpolation change its length. Ambient follows n.y: 1
// gives the sky colour, -1 the ground colour, 0 an even mix. Unlit instances return early and
// ignore their emissive rgb.
inline constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmissive;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec4 fragColor;
void main() {
  if (vEmissive.a > 0.5) {
    fragColor = vColor;
    return;
  }
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
  fragColor = vec4(vColor.rgb * (ambient + uLightColor * diffuse) + vEmissive.rgb, vColor.a);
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
void main() {
  vLocal = aCorner;
  vColor = iColor;
  vec3 p = iPositionSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (0.5 * iPositionSize.w);
  gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// The fade starts at 0.2 and reaches half at 0.6. Only alpha carries it; rgb is left unmultiplied.
inline constexpr const char* kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vLocal;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float fade = 1.0 - smoothstep(0.2, 1.0, length(vLocal));
  fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

// UI: screen-pixel quads; aKind 0 samples the sprite atlas, 1 the font atlas (coverage in red).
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

inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vKind;
uniform sampler2D uSprites;
uniform sampler2D uFont;
out vec4 fragColor;
void main() {
  if (vKind < 0.5) {
    fragColor = texture(uSprites, vUv) * vColor;
  } else {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uFont, vUv).r);
  }
}
)";

}  // namespace engine::shaders
