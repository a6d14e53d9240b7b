/*
 * Holds the fill settings of an image and works out which part of its rectangle they leave
 * visible. SetFillAmount stores a cleaned amount, but the binder reaches the field directly, so
 * fillAmount cleans it again on reading. visibleLocalRect cuts the rectangle with that second
 * result.
 */
#include "engine/ui/Image.h"

#include <array>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Bind(Binder<Image>& b) {
  b.Field(BIND(sprite));
  b.Field(BIND(type));
  b.Field(BIND(fillMethod));
  b.Field(BIND(fillOrigin));
  b.Field("fillAmount", &Self::fillAmount_).Range(0, 1);
  b.Field(BIND(fillClockwise));
  b.Field(BIND(preserveAspect));
  b.Method(BIND(SetFillAmount));
}

std::span<const detail::EnumName> ImageTypeNames() {
  static constexpr std::array<detail::EnumName, 2> kNames{{{"Simple", 0}, {"Filled", 3}}};
  return kNames;
}

std::span<const detail::EnumName> FillMethodNames() {
  static constexpr std::array<detail::EnumName, 3> kNames{{{"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 4}}};
  return kNames;
}

float Image::fillAmount() const { return std::isnan(fillAmount_) ? 0.f : Clamp01(fillAmount_); }

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : Clamp01(amount); }

Rect Image::visibleLocalRect() const {
  Rect r = rectTransform().rect();
  // A radial fill cannot be expressed as a smaller rectangle, so the full one is returned and the
  // amount is not applied here.
  if (type != ImageType::Filled || fillMethod == FillMethod::Radial360) return r;
  const float f = fillAmount();
  if (fillMethod == FillMethod::Horizontal) {
    const float w = r.width * f;
    // With width 200 and amount 0.25, w is 50; origin 1 moves x by 150 to keep the right edge, and
    // other origins keep the left one.
    if (fillOrigin == 1) r.x += r.width - w;
    r.width = w;
  } else {
    const float h = r.height * f;
    if (fillOrigin == 1) r.y += r.height - h;
    r.height = h;
  }
  return r;
}

}  // namespace engine
