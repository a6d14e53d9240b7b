#pragma once
// MiniHealthBarController: the small bar floating over an enemy. The slider shows the health
// ratio at once; the flash image behind it lags, sliding to the new value over about a second.
#include "Script/EngineFwd.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class MiniHealthBarController : public engine::Component {
 public:
  MiniHealthBarController() { fltHealthFlashUpdateDelay = 1.f; }

  engine::Ref<engine::Slider> sliderHealth;  // its object is what Show and Hide switch
  engine::Ref<engine::Image> healthFlash;    // optional lag bar
  engine::Ref<CharacterStatusModule> status;
  float fltHealthFlashUpdateDelay;      // catch-ups per second
  float fltCurrentHealth = 0.f;         // slider value seen at the last change (a ratio)
  float fltStartHealthAnimation = 0.f;  // lag fill when the running catch-up began
  float fltTimerAnimation = 0.f;        // catch-up progress; 1 or more is idle

  void Start() override {}
  void Update() override;

  void SetStatus(CharacterStatusModule* s);
  void Show();
  void Hide();
};

}  // namespace Vesk::Gameplay
