#pragma once
// PauseOnInterruptModule: what a phone player expects of the back key and of leaving the app.
// Escape (Android's back) closes the topmost open panel of `arrPanels`, else answers the pause
// panel (its question first, then resume), else pauses running play. Losing focus while play runs
// opens the pause panel; the continue offer and the result panel run without play, so neither is
// interrupted.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class PanelPauseController;

class PauseOnInterruptModule : public engine::Component {
  RUMBLE_TYPE(PauseOnInterruptModule, engine::Component)

 public:
  engine::Ref<PanelPauseController> panelPause;
  std::vector<engine::Ref<engine::GameObject>> arrPanels;  // closable panels, later ones on top

  void Update() override;
  void OnApplicationPause(bool paused) override;
  // One press of the back key.
  void Back();
};

}  // namespace Vesk::UI
