#pragma once
// Graphic: the base of what a UI element draws (Image, Label). It carries the element's colour,
// whether pointer hits stop at it, and the state tint a Selectable puts on it. The drawn colour
// is colour x state tint, its alpha further multiplied by the CanvasGroups above. Fades and
// colour tweens drive the colour through Tintable.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"
#include "engine/motion/Tintable.h"

namespace engine {

class RectTransform;
class Canvas;

class Graphic : public Component, public Tintable {
  RUMBLE_TYPE(Graphic, Component)

 public:
  Color color = Colors::White;
  bool raycastTarget = true;  // pointer hits stop here (and go to the handlers above)

  // The element's rectangle; a graphic without one gets one when it wakes.
  RectTransform& rectTransform() const;
  Canvas* canvas() const;

  // The tint of the Selectable that targets this graphic (white when none).
  const Color& stateTint() const { return stateTint_; }
  void SetStateTint(const Color& tint) { stateTint_ = tint; }
  // What the renderer draws: colour x state tint, alpha x the CanvasGroups' alpha.
  Color drawColor() const;

  // Tintable: the tint is the graphic's colour.
  Color GetTint() const override { return color; }
  void SetTint(const Color& tint) override { color = tint; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color stateTint_ = Colors::White;
};

}  // namespace engine
