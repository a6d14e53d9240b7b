/*
 * Runs the offer to continue as a countdown that ends in a paid revival or a level restart. Show
 * opens the panel, breaks the combo and starts PlayContinueScreen, which counts down and restarts
 * the level at zero. ContinueUseGem takes the gems and then calls ContinueGame, which does the
 * revival and charges nothing itself, so payment has to come first.
 */
#include "Script/UI/PanelContinueController.h"

#include <string>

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
  b.Method(BIND(Skip));
}

void PanelContinueController::Show() {
  gameObject().SetActive(true);
  // The break is started on the combo panel, so StopAllCoroutines on this component does not cut
  // it short.
  if (UIController::instance)
    if (PanelCombo* combo = UIController::instance->getPanelCombo()) combo->StartCoroutine(combo->HideComboNemurator());
  StartCoroutine(PlayContinueScreen());
}

engine::Routine PanelContinueController::PlayContinueScreen() {
  secondsLeft_ = kCountdownSeconds;
  GameManager* manager = GameManager::instance.get();
  if (txtGemNeed && manager) txtGemNeed->SetText(std::to_string(manager->getGemNeedToContinue()));
  // Decided once: gems that arrive during the countdown do not unlock the button.
  if (btnContinueGem) btnContinueGem->interactable = manager && manager->CanContinueUseGem();
  // Written before the first wait so the panel does not enter with the number of an earlier offer.
  if (txtCountdown) txtCountdown->SetText(std::to_string(secondsLeft_));
  co_await engine::WaitForSeconds{1.f};
  if (audio && clipLose) audio->PlayOneShot(clipLose);
  if (motionGameOverPanel) motionGameOverPanel->PlayAll();
  for (;;) {
    // Zero is not displayed: a count of 5 shows 5 to 1 and restarts the level 6 seconds after
    // Show, including the second before the panel enters.
    if (secondsLeft_ <= 0) {
      Skip();
      co_return;
    }
    if (txtCountdown) txtCountdown->SetText(std::to_string(secondsLeft_));
    co_await engine::WaitForSeconds{1.f};
    secondsLeft_ -= 1;
  }
}

void PanelContinueController::ContinueUseGem() {
  GameManager* manager = GameManager::instance.get();
  // The button is only usable when the player could pay, but a press from elsewhere must not
  // revive for free.
  if (!manager || !manager->CanContinueUseGem()) return;
  // Another game on the same store may have spent the gems since the offer opened.
  if (!manager->SpendGem(manager->getGemNeedToContinue())) {
    // A failed payment closes just this button; the offer stays open and the countdown goes on.
    if (btnContinueGem) btnContinueGem->interactable = false;
    return;
  }
  ContinueGame();
}

void PanelContinueController::ContinueGame() {
  if (motionGameOverPanel) motionGameOverPanel->PlayBackwards();
  gameObject().SetActive(false);
  if (Gameplay::CharacterController::instance) Gameplay::CharacterController::instance->Continue();
  // Ends the countdown, which could otherwise reach zero and restart the level after the revival.
  StopAllCoroutines();
}

void PanelContinueController::Skip() {
  if (GameManager::instance) GameManager::instance->RestartLevel();
  StopAllCoroutines();
}

}  // namespace Vesk::UI
