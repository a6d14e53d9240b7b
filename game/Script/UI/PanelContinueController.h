#pragma once
// PanelContinueController: the game-over panel. It opens at the player's death, hides the combo
// panel, shows the price of a continue and a ten-second countdown (game time), and either revives
// the player for gems or, on skip or time-out, restarts the level.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::UI {

class PanelContinueController : public engine::Component {
  RUMBLE_TYPE(PanelContinueController, engine::Component)

 public:
  engine::Ref<engine::Label> txtCountdown;
  engine::Ref<engine::Label> txtGemNeed;
  engine::Ref<engine::Button> btnContinueGem;  // usable only when the player can pay
  engine::Ref<engine::Button> btnContinueAds;  // the game shows no adverts: never placed, never touched
  engine::Ref<engine::UIMotion> motionGameOverPanel;
  engine::Ref<engine::AudioSource> audio;
  AudioClipHandle clipLose;

  static constexpr int kCountdownSeconds = 10;

  void Show();
  engine::Routine PlayContinueScreen();
  void ContinueUseGem();
  void ContinueGame();
  void Skip();

  int secondsLeft() const { return secondsLeft_; }

 private:
  int secondsLeft_ = kCountdownSeconds;
};

}  // namespace Vesk::UI
