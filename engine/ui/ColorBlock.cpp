/*
 * Binds a control's state colours and their multiplier, which is limited to 1 through 5.
 */
#include "engine/ui/ColorBlock.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void ColorBlock::Bind(Binder<ColorBlock>& b) {
  b.Field(BIND(normalColor));
  b.Field(BIND(highlightedColor));
  b.Field(BIND(pressedColor));
  b.Field(BIND(disabledColor));
  b.Field(BIND(colorMultiplier)).Range(1, 5);
}

}  // namespace engine
