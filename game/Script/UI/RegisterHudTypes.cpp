/*
 * Registers the component types of the HUD with the type registry in one call: health bars, pickup
 * icons, gem checker, combo display, UI controller and off-screen marker.
 */
#include "GameTypes.h"
#include "Script/Manager/ComboRank.h"
#include "Script/UI/BossHealthBarController.h"
#include "Script/UI/FlyingPickupIcons.h"
#include "Script/UI/MiniHealthBarController.h"
#include "Script/UI/OffscreenShooterMarker.h"
#include "Script/UI/PanelCombo.h"
#include "Script/UI/PlayerHealthBarController.h"
#include "Script/UI/UIController.h"
#include "Script/UI/UIGemCheckerModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace UI;

void RegisterHudTypes(engine::TypeRegistry& registry) {
  registry.Register<Gameplay::MiniHealthBarController>();
  // Derives from MiniHealthBarController, which is registered just above; the list keeps the base
  // ahead of this derived type.
  registry.Register<Gameplay::PlayerHealthBarController>();
  registry.Register<Gameplay::BossHealthBarController>();
  registry.Register<FlyingPickupIcons>();
  registry.Register<UIGemCheckerModule>();
  registry.Register<ComboRank>();
  registry.Register<PanelCombo>();
  registry.Register<UIController>();
  registry.Register<OffscreenShooterMarker>();
}

}  // namespace Vesk
