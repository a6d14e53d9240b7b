#include "Script/UI/UIController.h"

#include "Script/UI/BossHealthBarController.h"
#include "Script/UI/PanelCombo.h"
#include "Script/UI/PanelContinueController.h"

namespace Vesk::UI {

engine::Ref<UIController> UIController::instance;

void UIController::Awake() { instance = this; }
void UIController::Start() {}
PanelContinueController* UIController::getPanelContinue() const { return panelContinue.get(); }
PanelCombo* UIController::getPanelCombo() const { return panelCombo.get(); }
void UIController::SetStartingMoveHint() {}
void UIController::TriggerStartEventTrigger() {}
void UIController::StartGame() {}
void UIController::SetCurrentLanguage(int) {}
void UIController::SpawnDamageNumber(const engine::Vec3&, float) {}
void UIController::ExitGame() {}
void UIController::ShowPanelResult() {}
void UIController::GoToResultScreen() {}
void UIController::SetHPBoss(Gameplay::CharacterStatusModule*, bool) {}
void UIController::SetSpeedLine(bool) {}

}  // namespace Vesk::UI
