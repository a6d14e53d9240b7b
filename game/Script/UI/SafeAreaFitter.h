#pragma once
// SafeAreaFitter: keeps a UI panel inside the screen's safe area (what no notch, rounded corner
// or system bar covers), also when the safe area or the screen changes. The panel should sit
// directly under its canvas, whose rectangle is the whole screen. Content laid out for a portrait
// screen that is taller than the safe area (a phone turned on its side) is scaled down until it
// fits the height (HeightFit); the panel then covers the safe area with more canvas units.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"
#include "engine/input/Rect.h"

class SafeAreaFitter : public engine::Component {
  RUMBLE_BARE_TYPE(SafeAreaFitter, engine::Component)

 public:
  engine::Ref<engine::RectTransform> panel;
  engine::Rect lastSafeArea{0, 0, 0, 0};  // pixels

  void Awake() override;
  void Update() override;
  void ApplySafeArea();
  void ApplySafeArea(const engine::Rect& safeArea);
  int applyCount() const { return applyCount_; }
  float fitScale() const { return fitScale_; }

 private:
  engine::Vec2 lastScreen_{0.f};
  int applyCount_ = 0;
  float fitScale_ = 1.f;
  float lastRequired_ = 0.f;  // canvas units
};
