/*
 * Turns a pointer drag into two movement axes and moves the stick's graphics along. While play
 * runs, a press sets the centre, each held frame goes through Steer, and a frame with the button
 * up clears both axes. Steer measures from firstCenterPoint and moves that point when the drag
 * gets too long, so the next frame measures from the new centre.
 */
#include "Script/Input/CharacterMobileJoystickInput.h"

#include <algorithm>
#include <cmath>

#include "Script/Manager/GameManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace Vesk::Gameplay {

namespace {
bool PlayRuns() { return GameManager::instance && GameManager::instance->isGamePlay; }
}  // namespace

void CharacterMobileJoystickInput::Bind(engine::Binder<CharacterMobileJoystickInput>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(rectTransJoystickParent));
  b.Field(BIND(rectTransAnalog));
  b.Field(BIND(fltMaxRadius)).Unit(Pixels).Min(0);
  b.Field(BIND(fltMaxSpeedRadius)).Unit(Pixels).Min(0);
  b.Field(BIND(fltMinSpeedRadius)).Unit(Pixels).Min(0);
}

// The pointer must be read each frame before Update, which the input system does.
void CharacterMobileJoystickInput::OnEnable() { engine::InputSystem::Ensure(); }

void CharacterMobileJoystickInput::Update() {
  // With no manager or with play stopped, the stick is hidden and the axes are zeroed each frame,
  // so an old drag cannot keep steering.
  if (!PlayRuns()) {
    ShowBase(false);
    ClearInput();
    return;
  }
  engine::Vec2 pointer = engine::Input::mousePosition();
  if (engine::Input::GetMouseButtonDown(0)) {
    ShowBase(true);
    if (rectTransJoystickParent) rectTransJoystickParent->SetScreenPosition(pointer);
    firstCenterPoint = engine::Vec3(pointer, 0.f);
  }
  if (engine::Input::GetMouseButton(0)) {
    Steer(pointer);
    return;
  }
  if (engine::Input::GetMouseButtonUp(0)) ShowBase(false);
  ClearInput();
}

void CharacterMobileJoystickInput::Steer(const engine::Vec2& pointer) {
  posMouse = pointer;
  offsetFromCenter = pointer - engine::Vec2(firstCenterPoint);
  fltDistance = glm::length(offsetFromCenter);
  if (fltDistance > fltMaxRadius) {
    // The base follows the finger so that it never stands farther than fltMaxRadius away.
    engine::Vec2 direction = fltDistance > 0.00001f ? offsetFromCenter / fltDistance : engine::Vec2(0.f);
    // With fltMaxRadius 100 and the pointer 150 to the right of the centre, the kept offset is
    // (100, 0) and the base moves 50 to the right.
    clampedPosition = direction * fltMaxRadius;
    if (rectTransJoystickParent) {
      rectTransJoystickParent->SetScreenPosition(pointer - clampedPosition);
      firstCenterPoint = engine::Vec3(rectTransJoystickParent->screenPosition(), 0.f);
    } else {
      firstCenterPoint = engine::Vec3(pointer - clampedPosition, 0.f);
    }
  } else if (rectTransJoystickParent) {
    rectTransJoystickParent->SetScreenPosition(engine::Vec2(firstCenterPoint));
  }
  if (rectTransAnalog) rectTransAnalog->SetScreenPosition(engine::Vec2(firstCenterPoint) + offsetFromCenter);
  fltHorizontalPosition = AxisInput(offsetFromCenter.x);
  fltVerticalPosition = AxisInput(offsetFromCenter.y);
}

float CharacterMobileJoystickInput::AxisInput(float offset) const {
  // Each axis has its own dead zone and scale, so a drag straight up gives no sideways input.
  if (std::fabs(offset) < fltMinSpeedRadius) return 0.f;
  // A full-input radius of zero would break the division below, so an offset past the dead zone
  // gives full input by its sign.
  if (!(fltMaxSpeedRadius > 0.f)) return offset > 0.f ? 1.f : (offset < 0.f ? -1.f : 0.f);
  // With radii of 10 and 50, an offset of 8 gives 0, 10 gives 0.2, 25 gives 0.5 and 80 gives 1.
  return std::clamp(offset / fltMaxSpeedRadius, -1.f, 1.f);
}

void CharacterMobileJoystickInput::ShowBase(bool show) {
  if (rectTransJoystickParent) rectTransJoystickParent->gameObject().SetActive(show);
}

void CharacterMobileJoystickInput::ClearInput() {
  fltHorizontalPosition = 0.f;
  fltVerticalPosition = 0.f;
}

}  // namespace Vesk::Gameplay
