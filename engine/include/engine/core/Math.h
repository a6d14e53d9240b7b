#pragma once
// World axes: +X right, +Y up, +Z forward (the camera looks down its own +Z). Angles a designer
// writes are Euler degrees applied Z, then X, then Y. Distances are world units (metres).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  Vec4 vec() const { return {r, g, b, a}; }
  static Color Lerp(const Color& x, const Color& y, float t);
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
}  // namespace Colors

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

Quat QuatFromEuler(const Vec3& degrees);
Vec3 EulerFromQuat(const Quat& q);  // degrees, each in [0, 360)
// The rotation whose forward (+Z) points along `direction`, keeping `up` as close to up as possible.
Quat LookRotation(const Vec3& direction, const Vec3& up = kUp);
// Turns `from` toward `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float Clamp01(float v);
float AngleBetween(const Quat& a, const Quat& b);  // degrees
bool ParseHexColor(const char* text, Color& out);  // "#rrggbb" or "#rrggbbaa"

}  // namespace engine
