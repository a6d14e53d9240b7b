#include "GameTypes.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Manager/ComboRank.h"
#include "Script/UI/BossHealthBarController.h"
#include "Script/UI/PanelCombo.h"
#include "Script/UI/PanelContinueController.h"
#include "Script/UI/UIController.h"
#include "Script/UI/UIGemCheckerModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Vesk {

using namespace UI;

namespace {

void RegisterComboPanel(engine::TypeRegistry& registry) {
  registry.Record<ComboRank>("ComboRank")
      .Field("name", &ComboRank::name)
      .Field("totalComboToReach", &ComboRank::totalComboToReach)
      .Field("totalGemEarned", &ComboRank::totalGemEarned)
      .Field("comboSprite", &ComboRank::comboSprite)
      .Field("wrapMode", &ComboRank::wrapMode)
      .Field("animationDuration", &ComboRank::animationDuration)
      .Field("clip", &ComboRank::clip);
  registry.Component<PanelCombo>("PanelCombo")
      .Field("comboNumber", &PanelCombo::comboNumber)
      .Field("comboRankText", &PanelCombo::comboRankText)
      .Field("comboRank", &PanelCombo::comboRank)
      .Field("comboSetting", &PanelCombo::comboSetting)
      .Field("comboTextMotion", &PanelCombo::comboTextMotion)
      .Field("comboNumberMotion", &PanelCombo::comboNumberMotion)
      .Field("parentMotion", &PanelCombo::parentMotion)
      .Field("backgroundAnimation", &PanelCombo::backgroundAnimation)
      .Field("audio", &PanelCombo::audio)
      .Field("currentComboRank", &PanelCombo::currentComboRank)
      .Field("currentComboCount", &PanelCombo::currentComboCount)
      .Method("ShowCombo", &PanelCombo::ShowCombo)
      .Method("HideCombo", &PanelCombo::HideCombo)
      .Method("ResetLevel", &PanelCombo::ResetLevel);
}

}  // namespace

void RegisterHudTypes(engine::TypeRegistry& registry) {
  using Gameplay::BossHealthBarController;
  registry.Component<BossHealthBarController, Gameplay::MiniHealthBarController>("BossHealthBarController")
      .Field("motion", &BossHealthBarController::motion)
      .Field("flashSlider", &BossHealthBarController::flashSlider)
      .Method("PlayMotion", &BossHealthBarController::PlayMotion);
  registry.Component<UIGemCheckerModule>("UIGemCheckerModule").Field("txtGem", &UIGemCheckerModule::txtGem);
  RegisterComboPanel(registry);
  registry.Component<UIController>("UIController")
      .Field("objResult", &UIController::objResult)
      .Field("panelContinue", &UIController::panelContinue)
      .Field("panelCombo", &UIController::panelCombo)
      .Field("damageNumber", &UIController::damageNumber)
      .Field("bossHP", &UIController::bossHP)
      .Field("btnRemoveAds", &UIController::btnRemoveAds)
      .Field("objSpeedLine", &UIController::objSpeedLine)
      .Field("eventStartGame", &UIController::eventStartGame)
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
