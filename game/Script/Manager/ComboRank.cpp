/*
 * Binds a rank record's fields, with its counts, gems and seconds bounded below at zero; the name,
 * sprite, wrap mode and clip carry no bound.
 */
#include "Script/Manager/ComboRank.h"

#include "engine/core/TypeRegistry.h"

namespace Vesk::UI {

void ComboRank::Bind(engine::Binder<ComboRank>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(name));
  b.Field(BIND(totalComboToReach)).Unit(Count).Min(0);
  b.Field(BIND(totalGemEarned)).Unit(Gems).Min(0);
  b.Field(BIND(comboSprite));
  b.Field(BIND(wrapMode));
  b.Field(BIND(animationDuration)).Unit(Seconds).Min(0);
  b.Field(BIND(clip));
}

}  // namespace Vesk::UI
