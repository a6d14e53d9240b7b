/*
 * Decides afresh each frame whether the steering hint shows, and animates the joystick's own base
 * and knob instead of drawing anything itself. Start reads the stored flag once; from then on
 * isDone_ alone gates LateUpdate. Finish sets both, so the hint stays away in this level and in
 * later ones that share strKey.
 */
#include "Script/Input/JoystickHintModule.h"

#include <cmath>
#include <numbers>

#include "Script/Input/CharacterMobileJoystickInput.h"
#include "Script/Manager/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Vesk::Gameplay {

void JoystickHintModule::Bind(engine::Binder<JoystickHintModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(joystick));
  b.Field(BIND(isShowHint));
  b.Field(BIND(posRest)).Range(0, 1);
  b.Field(BIND(fltRadius)).Range(0, 1);
  b.Field(BIND(fltTurnTime)).Unit(Seconds).Min(0.1);
  b.Field(BIND(strKey));
}

void JoystickHintModule::Awake() {
  if (!joystick) joystick = GetComponent<CharacterMobileJoystickInput>();
}

void JoystickHintModule::Start() { isDone_ = !isShowHint || engine::SettingsStore::GetInt(strKey, 0) != 0; }

// After the joystick's own Update, which shows and hides its base for the finger.
void JoystickHintModule::LateUpdate() {
  // Cleared before the early returns, so IsShowing is true only after a frame that reached Pose.
  isShowing_ = false;
  const bool playing = GameManager::instance && GameManager::instance->isGamePlay;
  hasPlayed_ = hasPlayed_ || playing;
  // Shown from the level's first frame beside the start control; once play has run, a pause,
  // the continue offer or the result keep it away.
  if (isDone_ || !joystick || (hasPlayed_ && !playing)) return;
  if (engine::Input::GetMouseButton(0)) {
    // A touch or a drag inside the joystick's dead zone reads 0 on both axes, so it hides the hint
    // without ending it.
    if (joystick->GetHorizontalMovementInput() != 0.f || joystick->GetVerticalMovementInput() != 0.f) Finish();
    return;
  }
  isShowing_ = true;
  // Wraps the phase, keeping the overshoot: with 1.4 s per turn, 1.39 + 0.02 becomes 0.01. A turn
  // time of 0 would give NaN.
  turn_ = std::fmod(turn_ + engine::Time::deltaTime(), fltTurnTime);
  Pose();
}

void JoystickHintModule::Pose() {
  engine::RectTransform* base = joystick->rectTransJoystickParent.get();
  if (!base) return;
  base->gameObject().SetActive(true);
  const engine::Vec2 rest{posRest.x * static_cast<float>(engine::Screen::width()),
                          posRest.y * static_cast<float>(engine::Screen::height())};
  base->SetScreenPosition(rest);
  if (engine::RectTransform* knob = joystick->rectTransAnalog.get()) {
    // At 0.35 s of 1.4 the angle is a quarter turn, putting the knob straight above the rest spot.
    const float angle = 2.f * std::numbers::pi_v<float> * turn_ / fltTurnTime;
    const float reach = fltRadius * joystick->fltMaxRadius;
    knob->SetScreenPosition(rest + reach * engine::Vec2{std::cos(angle), std::sin(angle)});
  }
}

void JoystickHintModule::Finish() {
  isDone_ = true;
  engine::SettingsStore::SetInt(strKey, 1);
}

}  // namespace Vesk::Gameplay
