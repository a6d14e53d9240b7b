/*
 * Lists the names of the nine text anchors and converts an anchor into fractions of a rectangle.
 */
#include "engine/ui/TextAnchor.h"

#include <array>

namespace engine {

std::span<const detail::EnumName> TextAnchorNames() {
  static constexpr std::array<detail::EnumName, 9> kNames{{{"UpperLeft", 0},
                                                           {"UpperCenter", 1},
                                                           {"UpperRight", 2},
                                                           {"MiddleLeft", 3},
                                                           {"MiddleCenter", 4},
                                                           {"MiddleRight", 5},
                                                           {"LowerLeft", 6},
                                                           {"LowerCenter", 7},
                                                           {"LowerRight", 8}}};
  return kNames;
}

Vec2 TextAnchorFraction(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  // The numbers run row by row from the upper left, so the remainder is the column and the
  // quotient the row, counted from the top. MiddleRight is 5: column 2 gives x = 1 and row 1 gives
  // y = 0.5. Renumbering the anchors would break this.
  return {static_cast<float>(i % 3) * 0.5f, 1.f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
