#pragma once
// PanelPauseController: the pause panel. It stops play by clearing the game manager's play switch
// (the time scale is left alone, so timers that do not look at the switch run on), resumes it,
// restarts the level, goes home, or quits after an "Are you sure?" question. In a browser tab
// there is nothing to quit to: there the exit button is left out and asking to exit goes home.
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class PanelPauseController : public engine::Component {
  RUMBLE_TYPE(PanelPauseController, engine::Component)

 public:
  engine::Ref<engine::UIMotion> motionPausePanel;
  float fltDelay = 0.f;                            // seconds; kept for the designers, not read
  engine::Ref<engine::GameObject> objConfirmExit;  // the "Are you sure?" question, inactive until asked
  std::string strHomeScene = "Home";
  engine::Ref<engine::GameObject> objExitButton;  // found as Safe/Frame/Exit when left empty

  void Awake() override;
  void Show();
  void OnResume();
  void OnRestart();
  void OnHome();
  // Asks before quitting; OnExit is the question's "Yes", CancelExit its "No".
  void AskExit();
  void CancelExit();
  void OnExit();
  // For a platform with nothing to quit to: hides the exit button; exiting goes home instead.
  void LeaveOutExit();

  bool isShown() const { return gameObject().activeSelf(); }
  bool isAsking() const { return objConfirmExit && objConfirmExit->activeSelf(); }

 private:
  // Resume gives back what pause took: a pause before the start tap must not start play.
  bool wasPlaying_ = true;
  bool wasShown_ = false;
  bool canQuit_ = true;
};

}  // namespace Vesk::UI
