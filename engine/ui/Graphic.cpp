#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
  RectTransform* r = GetComponent<RectTransform>();
  if (!r) r = &gameObject().AddComponent<RectTransform>();  // a graphic not yet awake
  return *r;
}

Canvas* Graphic::canvas() const { return rectTransform().canvas(); }

Color Graphic::drawColor() const {
  return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
          color.a * stateTint_.a * CanvasGroup::AlphaAt(gameObject())};
}

}  // namespace engine
