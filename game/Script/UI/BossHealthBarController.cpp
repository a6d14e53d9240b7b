#include "Script/UI/BossHealthBarController.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Slider.h"

namespace Vesk::Gameplay {

void BossHealthBarController::Bind(engine::Binder<BossHealthBarController>& b) {
  b.Field(BIND(motion));
  b.Field(BIND(flashSlider));
  b.Method(BIND(PlayMotion));
}

void BossHealthBarController::Start() {
  // The bar stands active in the scene and hides itself until the end room shows it; an end room
  // that was set up before this first frame has already asked for it and keeps it shown.
  if (!hasPlayed) gameObject().SetActive(false);
  MiniHealthBarController::Start();
}

void BossHealthBarController::PlayMotion(bool playBackWard) {
  hasPlayed = true;
  gameObject().SetActive(true);
  if (!motion) return;
  // Backwards the tween carries the bar out of view; the object itself stays active.
  if (playBackWard)
    motion->DOPlayBackwards();
  else
    motion->DORestart();
}

void BossHealthBarController::Update() {
  if (!status) {
    // Said once per bar left empty, not once a frame: the log must stay readable.
    if (!toldEmpty_) engine::Log::Info("status empty");
    toldEmpty_ = true;
    return;
  }
  toldEmpty_ = false;
  if (!sliderHealth) return;
  sliderHealth->SetValue(HealthRatio(*status));
  if (!flashSlider) return;
  float shown = sliderHealth->value();
  if (StepCatchUp(shown, flashSlider->value())) flashSlider->SetValue(CatchUpValue(shown));
}

}  // namespace Vesk::Gameplay
