#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Bind(Binder<Graphic>& b) {
  b.Field(BIND(color));
  b.Field(BIND(raycastTarget));
}

void Graphic::Awake() {
  if (!RectTransform::Of(gameObject())) gameObject().AddComponent<RectTransform>();
}

void Graphic::OnEnable() {
  RectTransform& r = rectTransform();
  if (!r.graphic_) r.graphic_ = this;
}

void Graphic::OnDisable() {
  RectTransform* r = RectTransform::Of(gameObject());
  if (!r || r->graphic_ != this) return;
  r->graphic_ = nullptr;
  // Another enabled graphic on the object takes over hits. Walked in place: health bars switch
  // off and on whenever the nearest enemy changes, and a gathered list would cost an allocation.
  for (const auto& c : gameObject().components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g != this && g->isActiveAndEnabled()) r->graphic_ = g;
}

RectTransform& Graphic::rectTransform() const {
  RectTransform* r = RectTransform::Of(gameObject());
  if (!r) r = &gameObject().AddComponent<RectTransform>();  // a graphic not yet awake
  return *r;
}

Canvas* Graphic::canvas() const { return rectTransform().canvas(); }

Color Graphic::drawColor() const {
  return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
          color.a * stateTint_.a * CanvasGroup::AlphaAt(gameObject())};
}

}  // namespace engine
