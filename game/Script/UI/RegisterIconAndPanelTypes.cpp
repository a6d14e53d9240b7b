#include "GameTypes.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIMotion.h"

namespace Vesk {

using namespace UI;

void RegisterIconAndPanelTypes(engine::TypeRegistry& registry) {
  registry.Component<PowerUpSmallIcon>("PowerUpSmallIcon")
      .Field("TmpLevel", &PowerUpSmallIcon::TmpLevel)
      .Field("cooldownMask", &PowerUpSmallIcon::cooldownMask)
      .Method("SetLevel", &PowerUpSmallIcon::SetLevel)
      .Method("SetCooldown", &PowerUpSmallIcon::SetCooldown)
      .Method("HideCoolDownMask", &PowerUpSmallIcon::HideCoolDownMask);
  registry.Component<SmallIconManager>("SmallIconManager")
      .Field("listOfSmallIcon", &SmallIconManager::listOfSmallIcon);
  registry.Component<PanelContinueController>("PanelContinueController")
      .Field("txtCountdown", &PanelContinueController::txtCountdown)
      .Field("txtGemNeed", &PanelContinueController::txtGemNeed)
      .Field("btnContinueGem", &PanelContinueController::btnContinueGem)
      .Field("btnContinueAds", &PanelContinueController::btnContinueAds)
      .Field("motionGameOverPanel", &PanelContinueController::motionGameOverPanel)
      .Field("audio", &PanelContinueController::audio)
      .Field("clipLose", &PanelContinueController::clipLose)
      .Method("Show", &PanelContinueController::Show)
      .Method("ContinueUseGem", &PanelContinueController::ContinueUseGem)
      .Method("ContinueGame", &PanelContinueController::ContinueGame)
      .Method("SkipContinue", &PanelContinueController::SkipContinue);
}

}  // namespace Vesk
