/*
 * Shows one heart's share of health as an image fill of 0, 0.5 or 1. InitHeart stores both values
 * before SetHeart turns them into the fill.
 */
#include "Script/Character/PlayerHeart.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"

void PlayerHeart::Bind(engine::Binder<PlayerHeart>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(dynamicIcon));
  b.Field(BIND(defaultHearthValue)).Unit(HealthPoints).Min(0);
  b.Field(BIND(currentHearthValue)).Unit(HealthPoints).Min(0);
  b.Method(BIND(SetHeart));
}

void PlayerHeart::InitHeart(int value, int maxValueForEachHeart) {
  defaultHearthValue = maxValueForEachHeart;
  currentHearthValue = value;
  SetHeart();
}

void PlayerHeart::SetHeart() {
  if (!dynamicIcon) return;
  // A partly filled heart always shows half, whatever its share.
  float fill = currentHearthValue <= 0 ? 0.f : (currentHearthValue < defaultHearthValue ? 0.5f : 1.f);
  // With 20 points per heart, 0 gives a fill of 0, 7 gives 0.5 and 20 gives 1.
  dynamicIcon->SetFillAmount(fill);
}
