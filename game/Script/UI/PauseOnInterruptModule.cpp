/*
 * Turns an Escape press or an app pause into at most one step. Back tries its cases in order and
 * returns after the first that applies, so closing a panel never also resumes or pauses the game.
 */
#include "Script/UI/PauseOnInterruptModule.h"

#include "Script/Manager/GameManager.h"
#include "Script/UI/PanelPauseController.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

namespace Vesk::UI {

void PauseOnInterruptModule::Bind(engine::Binder<PauseOnInterruptModule>& b) {
  b.Field(BIND(panelPause));
  b.Field(BIND(arrPanels));
  b.Method(BIND(Back));
}

void PauseOnInterruptModule::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) Back();
}

void PauseOnInterruptModule::Back() {
  // Walks from the end because later panels lie on top: with the first and third open, one press
  // closes the third and the next press the first.
  for (auto it = arrPanels.rbegin(); it != arrPanels.rend(); ++it) {
    if (*it && (*it)->activeInHierarchy()) {
      (*it)->SetActive(false);
      return;
    }
  }
  if (panelPause && panelPause->isShown()) {
    if (panelPause->isAsking())
      panelPause->CancelExit();
    else
      panelPause->OnResume();
    return;
  }
  if (panelPause && GameManager::instance && GameManager::instance->isGamePlay) panelPause->Show();
}

void PauseOnInterruptModule::OnApplicationPause(bool paused) {
  // Coming back to the app does nothing, so the pause panel stays until the player answers it.
  if (!paused || !panelPause || panelPause->isShown()) return;
  if (GameManager::instance && GameManager::instance->isGamePlay) panelPause->Show();
}

}  // namespace Vesk::UI
