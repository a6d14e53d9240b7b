#include "GameTypes.h"
#include "Script/UI/BossHealthBarController.h"
#include "Script/UI/ComboRank.h"
#include "Script/UI/PanelCombo.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/UIController.h"
#include "Script/UI/UIGemCheckerModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace UI;

void RegisterHudTypes(engine::TypeRegistry& registry) {
  registry.Component<Gameplay::BossHealthBarController, Gameplay::MiniHealthBarController>("BossHealthBarController")
      .Method("PlayMotion", &Gameplay::BossHealthBarController::PlayMotion);
  registry.Component<UIGemCheckerModule>("UIGemCheckerModule");
  registry.Record<ComboRank>("ComboRank")
      .Field("name", &ComboRank::name)
      .Field("totalComboToReach", &ComboRank::totalComboToReach)
      .Field("totalGemEarned", &ComboRank::totalGemEarned)
      .Field("comboSprite", &ComboRank::comboSprite)
      .Field("wrapMode", &ComboRank::wrapMode)
      .Field("animationDuration", &ComboRank::animationDuration);
  registry.Component<PanelCombo>("PanelCombo")
      .Field("comboSetting", &PanelCombo::comboSetting)
      .Method("ShowCombo", &PanelCombo::ShowCombo)
      .Method("HideCombo", &PanelCombo::HideCombo)
      .Method("ResetLevel", &PanelCombo::ResetLevel);
  registry.Component<UIController>("UIController")
      .Field("objResult", &UIController::objResult)
      .Field("panelContinue", &UIController::panelContinue)
      .Field("panelCombo", &UIController::panelCombo)
      .Field("bossHP", &UIController::bossHP)
      .Field("objSpeedLine", &UIController::objSpeedLine)
      .Field("movementJoyStick", &UIController::movementJoyStick)
      .Method("SetStartingMoveHint", &UIController::SetStartingMoveHint)
      .Method("TriggerStartEventTrigger", &UIController::TriggerStartEventTrigger)
      .Method("StartGame", &UIController::StartGame)
      .Method("SetCurrentLanguage", &UIController::SetCurrentLanguage)
      .Method("RemoveAds", &UIController::RemoveAds)
      .Method("InitButtonRemoveAds", &UIController::InitButtonRemoveAds)
      .Method("ExitGame", &UIController::ExitGame)
      .Method("ShowPanelResult", &UIController::ShowPanelResult)
      .Method("GoToResultScreen", &UIController::GoToResultScreen)
      .Method("SetSpeedLine", &UIController::SetSpeedLine);
}

}  // namespace Vesk
