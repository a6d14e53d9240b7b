/*
 * Binds a sector's fields for scene data; Probability has a minimum of 0 because the draw adds the
 * weights up.
 */
#include "FortuneWheel/Scripts/FortuneWheelSector.h"

#include "engine/core/TypeRegistry.h"

void FortuneWheelSector::Bind(engine::Binder<FortuneWheelSector>& b) {
  b.Field(BIND(strPrizeName));
  b.Field(BIND(intID));
  b.Field(BIND(ValueTextObject));
  b.Field(BIND(RewardValue)).Unit(engine::FieldUnit::Gems);
  b.Field(BIND(Probability)).Min(0);
  b.Field(BIND(RewardCallback));
}
