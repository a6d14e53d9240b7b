/*
 * Updates the level text and cool-down mask of one icon, skipping either part when it is not
 * assigned.
 */
#include "Script/UI/PowerUpSmallIcon.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void PowerUpSmallIcon::Bind(engine::Binder<PowerUpSmallIcon>& b) {
  b.Field(BIND(TmpLevel));
  b.Field(BIND(cooldownMask));
  b.Method(BIND(SetLevel));
  b.Method(BIND(SetCooldown));
  b.Method(BIND(HideCoolDownMask));
}

void PowerUpSmallIcon::SetLevel(int level) {
  // The icon whose level was set last moves ahead of its siblings.
  transform().SetAsFirstSibling();
  if (TmpLevel) TmpLevel->SetText(std::to_string(level));
}

void PowerUpSmallIcon::SetCooldown(float value) {
  if (cooldownMask) cooldownMask->SetFillAmount(value);
}

// SetCooldown changes just the fill, so it does not bring a hidden mask back.
void PowerUpSmallIcon::HideCoolDownMask() {
  if (cooldownMask) cooldownMask->gameObject().SetActive(false);
}
