#pragma once
// UiMatrix: a 2D affine transform of UI space as a 3x3 matrix acting on (x, y, 1).
#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"

namespace engine {

using UiMatrix = glm::mat3;

UiMatrix UiTranslate(const Vec2& t);
UiMatrix UiRotate(float degrees);  // counter-clockwise
UiMatrix UiScale(const Vec2& s);
inline Vec2 UiApply(const UiMatrix& m, const Vec2& p) {
  const glm::vec3 r = m * glm::vec3(p, 1.f);
  return {r.x, r.y};
}

}  // namespace engine
