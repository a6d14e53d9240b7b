/*
 * Keeps a value between two limits and shows it by moving the anchors of a fill and a handle. A
 * press or drag is converted to a fraction of the track and passes through SetNormalizedValue and
 * SetValue into Set, which limits the value, updates the visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Bind(Binder<Slider>& b) {
  b.Field(BIND(fillRect));
  b.Field(BIND(handleRect));
  b.Field(BIND(direction));
  b.Field(BIND(minValue));
  b.Field(BIND(maxValue));
  b.Field(BIND(wholeNumbers));
  // Bound straight to the field, past Set; Start later clamps and rounds what was stored.
  b.Field("value", &Self::value_);
  b.Field(BIND(onValueChanged));
  b.Method(BIND(SetValue));
}

std::span<const detail::EnumName> SliderDirectionNames() {
  static constexpr std::array<detail::EnumName, 4> kNames{
      {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}}};
  return kNames;
}

namespace {
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

float Slider::value() const { return value_; }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.f;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * Clamp01(n)); }

void Slider::Set(float v, bool notify) {
  // NaN fails every comparison, so std::clamp would let it through.
  if (std::isnan(v)) v = minValue;
  // The limits may be reversed, but std::clamp needs them in order. With min 10 and max 0, a value
  // of 2.5 is 0.75 of the way.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even for an unchanged value, which is how Start places the fill and handle, and before
  // listeners are told.
  UpdateVisuals();
  if (!changed || !notify) return;
  onValueChanged.Invoke();
  for (auto& listener : valueListeners_) listener(v);
}

void Slider::Start() { Set(value_, false); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int axis = Vertical(direction) ? 1 : 0;
  const bool reversed = Reversed(direction);
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo(0.f), hi(1.f);
    if (reversed)
      lo[axis] = 1.f - n;
    else
      hi[axis] = n;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo(0.f), hi(1.f);
    // Equal anchors make the handle a point along the slider, while it stretches across it.
    lo[axis] = hi[axis] = reversed ? 1.f - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

bool Slider::HandlesPointer(EventTriggerType kind) const {
  return kind == EventTriggerType::Drag || kind == EventTriggerType::BeginDrag || Selectable::HandlesPointer(kind);
}

void Slider::OnSelectablePointer(EventTriggerType kind, PointerEventData& data) {
  if (kind == EventTriggerType::PointerDown || kind == EventTriggerType::Drag) SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data) {
  // The value follows the pointer across the area the fill and handle move in.
  const RectTransform* area = nullptr;
  // The handle's parent is preferred, then the fill's, then the slider's own rectangle.
  if (RectTransform* h = handleRect.get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect.get()) area = f->parentRect();
  if (!area) area = GetComponent<RectTransform>();
  Vec2 local;
  if (!area || !area->ScreenToLocal(data.position, local)) return;
  const Rect r = area->rect();
  const int axis = Vertical(direction) ? 1 : 0;
  const float extent = axis ? r.height : r.width;
  if (extent <= 0.f) return;
  // Local coordinates start at the pivot, so the min edge is subtracted: 20 in a track from -50 to
  // 50 gives 0.7.
  float n = Clamp01((local[axis] - r.min()[axis]) / extent);
  if (Reversed(direction)) n = 1.f - n;
  SetNormalizedValue(n);
}

}  // namespace engine
