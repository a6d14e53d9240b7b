#include "Script/UI/PanelContinueController.h"

#include "Script/Character/CharacterController.h"
#include "Script/Manager/GameManager.h"
#include "Script/UI/PanelCombo.h"
#include "Script/UI/UIController.h"

namespace Vesk::UI {

void PanelContinueController::Show() {
  gameObject().SetActive(true);
  if (UIController::instance)
    if (PanelCombo* combo = UIController::instance->getPanelCombo()) combo->StartCoroutine(combo->HideComboNemurator());
}

void PanelContinueController::ContinueUseGem() {
  GameManager* manager = GameManager::instance.get();
  if (!manager || !manager->CanContinueUseGem()) return;
  manager->UseGem(manager->getGemNeedToContinue());
  ContinueGame();
}

void PanelContinueController::ContinueGame() {
  gameObject().SetActive(false);
  if (Gameplay::CharacterController::instance) Gameplay::CharacterController::instance->Continue();
}

void PanelContinueController::SkipContinue() {
  if (GameManager::instance) GameManager::instance->RestartLevel();
}

}  // namespace Vesk::UI
