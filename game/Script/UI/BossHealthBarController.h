#pragma once
// BossHealthBarController: the large bar of the end room's boss. It slides in when the end room
// is set up, drains with a trailing flash slider and slides out when the level ends.
#include "Script/UI/MiniHealthBarController.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class BossHealthBarController : public MiniHealthBarController {
  RUMBLE_TYPE(BossHealthBarController, MiniHealthBarController)

 public:
  engine::Ref<engine::TweenAnimation> motion;  // slide-in; backwards it slides out
  engine::Ref<engine::Slider> flashSlider;     // optional trailing bar (0..1)

  // Hides the bar's own object until PlayMotion shows it.
  void Start() override;
  // Follows the status's health; the flash slider catches up in 1 / fltHealthFlashUpdateDelay s.
  void Update() override;
  void PlayMotion(bool playBackWard);

 private:
  bool hasPlayed = false;
  bool toldEmpty_ = false;  // the empty bar was logged and has stayed empty since
};

}  // namespace Vesk::Gameplay
