#pragma once
// CharacterMobileJoystickInput: the floating on-screen joystick. Touching anywhere shows it under
// the finger, dragging steers, lifting the finger hides it. Distances are screen pixels.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"
#include "engine/sensing/WalkerInput.h"

namespace Vesk::Gameplay {

class CharacterMobileJoystickInput : public engine::WalkerInput {
  RUMBLE_TYPE(CharacterMobileJoystickInput, engine::WalkerInput)

 public:
  engine::Ref<engine::RectTransform> rectTransJoystickParent;  // the base
  engine::Ref<engine::RectTransform> rectTransAnalog;          // the knob
  float fltMaxRadius = 0.f;                                    // pixels the finger may move before the base follows
  float fltMaxSpeedRadius = 50.f;                              // pixels per axis for full input
  float fltMinSpeedRadius = 10.f;                              // dead zone per axis, pixels
  float fltHorizontalPosition = 0.f;                           // -1 .. 1
  float fltVerticalPosition = 0.f;                             // -1 .. 1
  float fltDistance = 0.f;                                     // pixels from the centre, last frame
  engine::Vec3 firstCenterPoint{0.f};                          // the base's centre, screen pixels
  engine::Vec2 posMouse{0.f};                                  // the finger, last frame
  engine::Vec2 offsetFromCenter{0.f};                          // finger minus centre, last frame
  engine::Vec2 clampedPosition{0.f};                           // the offset cut to fltMaxRadius while the base follows

  void OnEnable() override;
  void Update() override;

  float GetHorizontalMovementInput() override { return fltHorizontalPosition; }
  float GetVerticalMovementInput() override { return fltVerticalPosition; }
  bool IsJumpKeyPressed() override { return false; }  // the game has no jump

 private:
  void Steer(const engine::Vec2& pointer);
  // One axis of the offset (pixels) to an input of -1 .. 1, with the dead zone.
  float AxisInput(float offset) const;
  void ShowBase(bool show);
  void ClearInput();
};

}  // namespace Vesk::Gameplay
