/*
 * Forwards HUD requests to the UI singletons, so callers can handle icons as plain engine
 * components. When the singleton a request needs is absent, the request does nothing or returns
 * null.
 */
#include "Script/Manager/HudLink.h"

#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "Script/UI/UIController.h"

namespace Vesk::HudLink {

void SetHPBoss(Gameplay::CharacterStatusModule* status, bool playBackward) {
  if (UI::UIController::instance) UI::UIController::instance->SetHPBoss(status, playBackward);
}

void ShowPanelResult() {
  if (UI::UIController::instance) UI::UIController::instance->ShowPanelResult();
}

namespace {
// The cast gives null for a null pointer or another component type, and the functions below then
// ignore the icon.
PowerUpSmallIcon* AsIcon(engine::Component* icon) { return dynamic_cast<PowerUpSmallIcon*>(icon); }
}  // namespace

engine::Component* GetIcon(const std::string& name) {
  return UI::SmallIconManager::instance ? UI::SmallIconManager::instance->GetIcon(name) : nullptr;
}

void ShowSmallIcon(engine::Component* icon) {
  if (UI::SmallIconManager::instance && AsIcon(icon)) UI::SmallIconManager::instance->ShowSmallIcon(AsIcon(icon));
}

void SetIconLevel(engine::Component* icon, int level) {
  if (PowerUpSmallIcon* shown = AsIcon(icon)) shown->SetLevel(level);
}

}  // namespace Vesk::HudLink
