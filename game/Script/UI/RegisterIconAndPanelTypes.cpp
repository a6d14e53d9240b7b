#include "GameTypes.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace UI;

void RegisterIconAndPanelTypes(engine::TypeRegistry& registry) {
  registry.Component<PowerUpSmallIcon>("PowerUpSmallIcon")
      .Method("SetLevel", &PowerUpSmallIcon::SetLevel)
      .Method("SetCooldown", &PowerUpSmallIcon::SetCooldown)
      .Method("HideCoolDownMask", &PowerUpSmallIcon::HideCoolDownMask);
  registry.Component<SmallIconManager>("SmallIconManager")
      .Field("listOfSmallIcon", &SmallIconManager::listOfSmallIcon);
  registry.Component<PanelContinueController>("PanelContinueController")
      .Method("Show", &PanelContinueController::Show)
      .Method("ContinueUseGem", &PanelContinueController::ContinueUseGem)
      .Method("ContinueGame", &PanelContinueController::ContinueGame)
      .Method("SkipContinue", &PanelContinueController::SkipContinue);
}

}  // namespace Vesk
