#include "Script/UI/PanelContinueController.h"

#include "Script/Character/CharacterController.h"
#include "Script/Manager/GameManager.h"

namespace Vesk::UI {

void PanelContinueController::Show() { gameObject().SetActive(true); }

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
