#pragma once
// MiniHealthBarController: the small bar floating over an enemy. The slider shows the health
// ratio at once; the flash image behind it lags, sliding to the new value over about a second.
// Base of the player's bar and of the boss bar, which replace the first-frame step and the
// per-frame refresh.
#include "Script/Character/HealthBar.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class MiniHealthBarController : public HealthBar {
  RUMBLE_TYPE(MiniHealthBarController, HealthBar)

 public:
  MiniHealthBarController() { fltHealthFlashUpdateDelay = 1.f; }

  engine::Ref<engine::Slider> sliderHealth;   // 0..1; its object is what Show and Hide switch
  engine::Ref<engine::Image> healthFlash;     // optional lag bar
  engine::Ref<CharacterStatusModule> status;  // whose health is shown
  float fltHealthFlashUpdateDelay;            // catch-ups per second (not a scene setting)
  float fltCurrentHealth = 0.f;               // slider value seen at the last change (a ratio)
  float fltStartHealthAnimation = 0.f;        // lag fill when the running catch-up began
  float fltTimerAnimation = 0.f;              // catch-up progress; 1 or more is idle

  void Start() override {}
  void Update() override;

  void SetStatus(CharacterStatusModule* s) override;
  void Show() override;
  void Hide() override;

 protected:
  static float HealthRatio(const CharacterStatusModule& shown);
  // Notes a change of the shown value (restarting the catch-up from `lagValue`, where the lag
  // bar stands) and advances the catch-up by this frame; false when the lag bar is at rest.
  bool StepCatchUp(float target, float lagValue);
  // Where the lag bar stands now on its way to `target`.
  float CatchUpValue(float target) const;
};

}  // namespace Vesk::Gameplay
