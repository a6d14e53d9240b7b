/*
 * Builds 2D transforms as column matrices, starting from identity: translation fills the third
 * column, and rotating by 90 degrees takes (1, 0) to (0, 1).
 */
#include "engine/ui/UiMatrix.h"

#include <cmath>

namespace engine {

UiMatrix UiTranslate(const Vec2& t) {
  UiMatrix m(1.f);
  m[2] = glm::vec3(t, 1.f);
  return m;
}

UiMatrix UiRotate(float degrees) {
  const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  UiMatrix m(1.f);
  m[0] = glm::vec3(c, s, 0.f);
  m[1] = glm::vec3(-s, c, 0.f);
  return m;
}

UiMatrix UiScale(const Vec2& s) {
  UiMatrix m(1.f);
  m[0][0] = s.x;
  m[1][1] = s.y;
  return m;
}

}  // namespace engine
