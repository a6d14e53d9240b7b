#pragma once
// TextAnchor: one of nine places in a rectangle, for text alignment and layout child alignment.
#include "engine/ui/EnumCodec.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

std::span<const detail::EnumName> TextAnchorNames();
// The anchor as fractions of the rectangle: (0, 1) upper-left ... (1, 0) lower-right.
Vec2 TextAnchorFraction(TextAnchor anchor);

ENGINE_UI_NAMED_ENUM_CODEC(TextAnchor, TextAnchorNames);

}  // namespace engine
