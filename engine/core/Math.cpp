/*
 * Colour, rotation and movement helpers on top of glm. Euler angles are in degrees, and
 * QuatFromEuler and EulerFromQuat share one order of turns, so they have to change together. The
 * step functions stop at the target instead of passing it.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

Color Color::Lerp(const Color& x, const Color& y, float t) {
  t = Clamp01(t);
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Quat QuatFromEuler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  // Read from the right: the turn about forward comes first, then right, then up.
  return glm::normalize(qy * qx * qz);
}

namespace {
float Wrap360(float deg) {
  // fmod keeps the sign, so -90 gives -90 and then 270. Values a hair below 360 become 0.
  float w = std::fmod(deg, 360.f);
  if (w < 0) w += 360.f;
  if (w >= 360.f - 1e-4f) w = 0.f;
  return w;
}
}  // namespace

Vec3 EulerFromQuat(const Quat& q) {
  // Inverse of R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, yaw and roll turn about the same axis, so roll is set to 0 and
    // yaw takes all of the turn.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(const Vec3& direction, const Vec3& up) {
  const float len = glm::length(direction);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 f = direction / len;
  Vec3 u = up;
  // An up vector nearly in line with f would make the cross product vanish, so another axis takes
  // its place.
  if (std::abs(glm::dot(f, glm::normalize(u))) > 0.9999f) u = std::abs(f.y) < 0.9f ? kUp : kForward;
  const Vec3 r = glm::normalize(glm::cross(u, f));
  const Vec3 realUp = glm::cross(f, r);
  glm::mat3 m(r, realUp, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  if (angle <= 1e-4f) return to;
  // With 90 degrees to go and 30 allowed, t is 1/3.
  const float t = std::min(1.f, maxDegrees / angle);
  return glm::normalize(glm::slerp(from, to, t));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
  const Vec3 d = target - current;
  const float dist = glm::length(d);
  if (dist <= maxDistance || dist < 1e-7f) return target;
  return current + d / dist * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.f;
  return Clamp01((v - a) / (b - a));
}

float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

float AngleBetween(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the abs; the limit of 1 keeps rounding from pushing acos
  // out of its range.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
  return glm::degrees(2.f * std::acos(d));
}

// "#ff8000" gives 255, 128, 0 and the preset alpha 255, so about (1, 0.5, 0, 1). On failure out is
// left as it was.
bool ParseHexColor(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  const std::size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < n / 2; ++i) {
    unsigned byte = 0;
    for (int k = 0; k < 2; ++k) {
      const char c = text[1 + i * 2 + k];
      unsigned d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        return false;
      byte = byte * 16 + d;
    }
    v[i] = byte;
  }
  out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
  return true;
}

}  // namespace engine
