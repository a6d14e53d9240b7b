#pragma once
// PanelContinueController: the offer to continue after the player's death, paid in gems.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class PanelContinueController : public engine::Component {
  RUMBLE_TYPE(PanelContinueController, engine::Component)

 public:
  engine::Ref<engine::Label> txtCountdown;
  engine::Ref<engine::Label> txtGemNeed;
  engine::Ref<engine::Button> btnContinueGem;
  engine::Ref<engine::Button> btnContinueAds;
  engine::Ref<engine::UIMotion> motionGameOverPanel;
  engine::Ref<engine::AudioSource> audio;
  AudioClipHandle clipLose;

  void Show();
  void ContinueUseGem();
  void ContinueGame();
  void SkipContinue();
};

}  // namespace Vesk::UI
