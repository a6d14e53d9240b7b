#include "Script/UI/SafeAreaFitter.h"

#include "Script/UI/HeightFit.h"
#include "engine/core/Check.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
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
  // So does content that grew or appeared after the last fit.
  if (engine::Screen::safeArea() != lastSafeArea || screen != lastScreen_ ||
      (panel && HeightFit::RequiredHeight(*panel) != lastRequired_))
    ApplySafeArea();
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
  const float unitsPerPixel = 1.f / panel->scaleFactor();
  const engine::Vec2 safeSize = engine::Vec2(safeArea.width, safeArea.height) * unitsPerPixel;
  lastRequired_ = HeightFit::RequiredHeight(*panel);
  fitScale_ = HeightFit::ScaleFor(*panel, safeSize.y);
  // Grown by 1/scale about the pivot and scaled by scale, the panel still covers the safe area.
  const engine::Vec2 extra = safeSize * (1.f / fitScale_ - 1.f);
  panel->SetOffsetMin(-extra * panel->pivot);
  panel->SetOffsetMax(extra * (engine::Vec2(1.f) - panel->pivot));
  panel->transform().SetLocalScale({fitScale_, fitScale_, 1.f});
}
