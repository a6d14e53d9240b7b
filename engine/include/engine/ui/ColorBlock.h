#pragma once
// ColorBlock: the tints a Selectable puts on its target graphic in each state.
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

struct ColorBlock {
  RUMBLE_RECORD(ColorBlock)
  Color normalColor = Colors::White;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.f;  // scales every tint (1..5 brightens)
};

}  // namespace engine
