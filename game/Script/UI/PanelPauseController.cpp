/*
 * Passes the pause panel's buttons on to the game manager and remembers, from Show to OnResume,
 * whether play was on. Leaving has two routes chosen by canQuit_: a confirmed quit, or the home
 * scene once LeaveOutExit has cleared it.
 */
#include "Script/UI/PanelPauseController.h"

#include "Script/Manager/GameManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIMotion.h"

namespace Vesk::UI {

void PanelPauseController::Bind(engine::Binder<PanelPauseController>& b) {
  b.Field(BIND(motionPausePanel));
  b.Field(BIND(fltDelay)).Unit(engine::FieldUnit::Seconds).Min(0);
  b.Field(BIND(objConfirmExit));
  b.Field(BIND(strHomeScene));
  b.Field(BIND(objExitButton));
  b.Method(BIND(Show));
  b.Method(BIND(OnResume));
  b.Method(BIND(OnRestart));
  b.Method(BIND(OnHome));
  b.Method(BIND(AskExit));
  b.Method(BIND(CancelExit));
  b.Method(BIND(OnExit));
}

void PanelPauseController::Awake() {
  // A button set in the scene wins over the lookup, which has to come before LeaveOutExit so that
  // there is a button to hide.
  if (!objExitButton)
    if (engine::Transform* exit = transform().Find("Safe/Frame/Exit")) objExitButton = &exit->gameObject();
#if defined(__EMSCRIPTEN__)
  LeaveOutExit();
#endif
}

void PanelPauseController::LeaveOutExit() {
  canQuit_ = false;
  if (objExitButton) objExitButton->SetActive(false);
}

void PanelPauseController::Show() {
  gameObject().SetActive(true);
  if (objConfirmExit) objConfirmExit->SetActive(false);
  if (motionPausePanel) motionPausePanel->PlayAll();
  if (!GameManager::instance) return;
  // A second Show while paused keeps the state the first one saw.
  if (!wasShown_) wasPlaying_ = GameManager::instance->isGamePlay;
  // Without this flag a second Show would read the false written just below, and OnResume would
  // leave the game stopped.
  wasShown_ = true;
  GameManager::instance->SetGameStatus(false);
}

void PanelPauseController::OnResume() {
  gameObject().SetActive(false);
  // Lets the next Show record the play state afresh.
  wasShown_ = false;
  if (GameManager::instance) GameManager::instance->SetGameStatus(wasPlaying_);
}

void PanelPauseController::OnRestart() {
  if (GameManager::instance) GameManager::instance->RestartLevel();
}

void PanelPauseController::OnHome() {
  if (GameManager::instance) GameManager::instance->ChangeScene(strHomeScene);
}

void PanelPauseController::AskExit() {
  if (!canQuit_) {
    OnHome();
    return;
  }
  if (objConfirmExit) objConfirmExit->SetActive(true);
}

void PanelPauseController::CancelExit() {
  if (objConfirmExit) objConfirmExit->SetActive(false);
}

void PanelPauseController::OnExit() {
  // Checked again because OnExit is bound on its own and can be called without AskExit.
  if (!canQuit_) {
    OnHome();
    return;
  }
  gameObject().SetActive(false);
  engine::Application::Quit();
}

}  // namespace Vesk::UI
