/*
 * Scales UI units to screen pixels and ties the canvas to its object's RectTransform and the UI
 * system while enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Bind(Binder<Canvas>& b) {
  using enum FieldUnit;
  b.Field(BIND(referenceResolution)).Unit(CanvasUnits);
  b.Field(BIND(matchWidthOrHeight)).Range(0, 1);
  b.Field(BIND(sortingOrder));
}

// For a 1600x600 screen and an 800x600 reference the logs are 1 and 0: match 0 gives 2, match 1
// gives 1, and 0.5 gives about 1.41. Non-positive sizes give 1, as they have no usable logarithm.
float Canvas::ScaleFor(const Vec2& screen, const Vec2& reference, float match) {
  if (reference.x <= 0.f || reference.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
  // Blending the logarithms keeps a screen twice as wide and half as tall at scale 1 for match 0.5.
  const float m = std::clamp(match, 0.f, 1.f);
  const float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
  return std::exp2(logW + (logH - logW) * m);
}

float Canvas::scaleFactor() const {
  return ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, referenceResolution,
                  matchWidthOrHeight);
}

Vec2 Canvas::size() const {
  return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) / scaleFactor();
}

void Canvas::OnEnable() {
  RectTransform* r = RectTransform::Of(gameObject());
  if (!r) r = &gameObject().AddComponent<RectTransform>();
  r->canvas_ = this;
  UiSystem::Ensure().Add(*this);
}

void Canvas::OnDisable() {
  // Clears the link only if it still points here, so another canvas's link survives. Find is used
  // so that disabling never creates a UI system.
  if (RectTransform* r = RectTransform::Of(gameObject()); r && r->canvas_ == this) r->canvas_ = nullptr;
  if (UiSystem* ui = UiSystem::Find()) ui->Remove(*this);
}

}  // namespace engine
