#pragma once
// CharacterMobileJoystickInput: the floating on-screen joystick. Touching anywhere shows it under
// the finger, dragging steers, lifting the finger hides it. Distances are screen pixels.
#include "Script/EngineFwd.h"

namespace Vesk::Gameplay {

class CharacterMobileJoystickInput : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> rectTransJoystickParent;  // the base
  engine::Ref<engine::RectTransform> rectTransAnalog;          // the knob
  float fltMaxRadius = 0.f;         // pixels the finger may move before the base follows
  float fltMaxSpeedRadius = 50.f;   // pixels per axis for full input
  float fltMinSpeedRadius = 10.f;   // dead zone per axis, pixels
  float fltHorizontalPosition = 0.f;  // -1 .. 1
  float fltVerticalPosition = 0.f;    // -1 .. 1
  float fltDistance = 0.f;            // pixels from the centre, last frame
  engine::Vec3 firstCenterPoint{0.f};
  engine::Vec2 posMouse{0.f};
  engine::Vec2 offsetFromCenter{0.f};
  engine::Vec2 clampedPosition{0.f};

  void Update() override;

  virtual float GetHorizontalMovementInput() { return fltHorizontalPosition; }
  virtual float GetVerticalMovementInput() { return fltVerticalPosition; }
  virtual bool IsJumpKeyPressed() { return false; }
};

}  // namespace Vesk::Gameplay
