/*
 * Fills one power-up card and passes a press on to the pickup behind it; Init must have set the
 * module before TriggerPowerUp can do anything.
 */
#include "Script/UI/PowerUpButton.h"

#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vesk::UI {

void PowerUpButton::Bind(engine::Binder<PowerUpButton>& b) {
  b.Field(BIND(iconGroundSpriteRenderer));
  b.Field(BIND(backGroundSpriteRenderer));
  b.Field(BIND(TmpDesc));
  b.Field(BIND(powerUpModule));
  b.Method(BIND(TriggerPowerUp));
}

// Missing pictures or a missing label are skipped, but the module is always replaced, so a reused
// card drops its earlier pickup even when null is given.
void PowerUpButton::Init(const SpriteHandle& icon, const SpriteHandle& back, const std::string& description,
                         Gameplay::AbstractUpgradeTriggerModule* module) {
  if (iconGroundSpriteRenderer) iconGroundSpriteRenderer->sprite = icon;
  if (backGroundSpriteRenderer) backGroundSpriteRenderer->sprite = back;
  if (TmpDesc) TmpDesc->SetText(description);
  powerUpModule = module;
}

void PowerUpButton::TriggerPowerUp() {
  if (powerUpModule) powerUpModule->TriggerUpgrade();
}

}  // namespace Vesk::UI
