#include "Script/UI/SafeAreaFitter.h"

#include "engine/core/Check.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

void SafeAreaFitter::Awake() {
  panel = GetComponent<engine::RectTransform>();
  ApplySafeArea();
}

void SafeAreaFitter::Update() {
  engine::Vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  // The anchors are fractions of the screen, so a new screen size with the same safe area
  // (a window resized, a device turned) needs them again too.
  if (engine::Screen::safeArea() != lastSafeArea || screen != lastScreen_) ApplySafeArea();
}

void SafeAreaFitter::ApplySafeArea() { ApplySafeArea(engine::Screen::safeArea()); }

void SafeAreaFitter::ApplySafeArea(const engine::Rect& safeArea) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  lastScreen_ = {w, h};
  lastSafeArea = safeArea;
  ++applyCount_;
  RUMBLE_CHECK(panel);  // it sits on the panel it fits
  if (w <= 0.f || h <= 0.f) return;
  panel->anchorMin = {safeArea.x / w, safeArea.y / h};
  panel->anchorMax = {(safeArea.x + safeArea.width) / w, (safeArea.y + safeArea.height) / h};
  panel->SetOffsetMin({0.f, 0.f});
  panel->SetOffsetMax({0.f, 0.f});
}
