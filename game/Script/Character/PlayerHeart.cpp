#include "Script/Character/PlayerHeart.h"

#include "engine/ui/Image.h"

void PlayerHeart::InitHeart(int value, int maxValueForEachHeart) {
  defaultHearthValue = maxValueForEachHeart;
  currentHearthValue = value;
  SetHeart();
}

void PlayerHeart::SetHeart() {
  if (!dynamicIcon) return;
  // A partly filled heart always shows half, whatever its share.
  float fill = currentHearthValue <= 0 ? 0.f : (currentHearthValue < defaultHearthValue ? 0.5f : 1.f);
  dynamicIcon->SetFillAmount(fill);
}
