/*
 * Copies the bound character's health share to a slider each frame and lets a flash image trail
 * behind it. StepCatchUp notices a new target and advances the timer; CatchUpValue then turns that
 * timer into a fill, so it is called second.
 */
#include "Script/UI/MiniHealthBarController.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Vesk::Gameplay {

void MiniHealthBarController::Bind(engine::Binder<MiniHealthBarController>& b) {
  b.Field(BIND(sliderHealth));
  b.Field(BIND(healthFlash));
  b.Method(BIND(Show));
  b.Method(BIND(Hide));
}

void MiniHealthBarController::SetStatus(CharacterStatusModule* s) { status = s; }

float MiniHealthBarController::HealthRatio(const CharacterStatusModule& shown) {
  // A character without maximum health shows an empty bar rather than a NaN one.
  return shown.fltHealth > 0.f ? shown.fltCurrentHealth / shown.fltHealth : 0.f;
}

bool MiniHealthBarController::StepCatchUp(float target, float lagValue) {
  // fltCurrentHealth holds the last target ratio, not health points. A change restarts the trail
  // from the value it shows now, so a hit during a catch-up causes no jump.
  if (target != fltCurrentHealth) {
    fltCurrentHealth = target;
    fltStartHealthAnimation = lagValue;
    fltTimerAnimation = 0.f;
  } else if (fltTimerAnimation >= 1.f) {
    return false;
  }
  // The step that passes 1 still returns true, so the clamped value lands on the target before
  // updates stop.
  fltTimerAnimation += engine::Time::deltaTime() * fltHealthFlashUpdateDelay;
  return true;
}

float MiniHealthBarController::CatchUpValue(float target) const {
  // Going from 1.0 to 0.6, a timer of 0.25 gives 0.9.
  float t = fltTimerAnimation < 0.f ? 0.f : (fltTimerAnimation > 1.f ? 1.f : fltTimerAnimation);
  return fltStartHealthAnimation + (target - fltStartHealthAnimation) * t;
}

void MiniHealthBarController::Update() {
  if (!status || !sliderHealth) return;
  sliderHealth->SetValue(HealthRatio(*status));
  if (!healthFlash) return;
  float shown = sliderHealth->value();
  if (StepCatchUp(shown, healthFlash->fillAmount())) healthFlash->SetFillAmount(CatchUpValue(shown));
}

void MiniHealthBarController::Show() {
  if (sliderHealth && !sliderHealth->gameObject().activeInHierarchy()) sliderHealth->gameObject().SetActive(true);
}

void MiniHealthBarController::Hide() {
  if (sliderHealth && sliderHealth->gameObject().activeInHierarchy()) sliderHealth->gameObject().SetActive(false);
}

}  // namespace Vesk::Gameplay
