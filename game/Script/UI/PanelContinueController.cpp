/*
 * Shows the offer to continue and carries out the player's answer. Show also breaks the running
 * combo; ContinueUseGem checks and takes the price, then hands over to ContinueGame, which hides
 * the panel and lets the character go on. SkipContinue restarts the level instead.
 */
#include "Script/UI/PanelContinueController.h"

#include "Script/Character/CharacterController.h"
#include "Script/Manager/GameManager.h"
#include "Script/UI/PanelCombo.h"
#include "Script/UI/UIController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIMotion.h"

namespace Vesk::UI {

void PanelContinueController::Bind(engine::Binder<PanelContinueController>& b) {
  b.Field(BIND(txtCountdown));
  b.Field(BIND(txtGemNeed));
  b.Field(BIND(btnContinueGem));
  b.Field(BIND(btnContinueAds));
  b.Field(BIND(motionGameOverPanel));
  b.Field(BIND(audio));
  b.Field(BIND(clipLose));
  b.Method(BIND(Show));
  b.Method(BIND(ContinueUseGem));
  b.Method(BIND(ContinueGame));
  b.Method(BIND(SkipContinue));
}

void PanelContinueController::Show() {
  gameObject().SetActive(true);
  // The break runs as a coroutine of the combo panel, not of this one, which ContinueGame switches
  // off.
  if (UIController::instance)
    if (PanelCombo* combo = UIController::instance->getPanelCombo()) combo->StartCoroutine(combo->HideComboNemurator());
}

void PanelContinueController::ContinueUseGem() {
  GameManager* manager = GameManager::instance.get();
  // Too few gems, or no manager, leaves the offer open and charges nothing. ContinueGame takes no
  // payment itself, so the price must be settled before it is called.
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
