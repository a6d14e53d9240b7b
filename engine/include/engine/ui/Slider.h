#pragma once
// Slider: a value between minValue and maxValue shown by a fill rectangle and a handle. The fill
// is anchored from the start edge to the value's fraction; the handle sits at that fraction.
// Pressing or dragging on an interactable slider moves the value to the pointer.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
std::span<const detail::EnumName> SliderDirectionNames();
ENGINE_UI_NAMED_ENUM_CODEC(SliderDirection, SliderDirectionNames);

class Slider : public Selectable {
  RUMBLE_TYPE(Slider, Selectable)

 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;
  Event onValueChanged;  // designer calls, then argument-free listeners

  float value() const;
  // Clamped to the range (rounded when wholeNumbers); raises onValueChanged on a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0 at minValue, 1 at maxValue (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  // Listeners that want the new value.
  void AddValueListener(std::function<void(float)> listener) { valueListeners_.push_back(std::move(listener)); }

  // Moves the fill and handle rectangles to the value.
  void UpdateVisuals();

  bool HandlesPointer(EventTriggerType kind) const override;
  void Start() override;

 protected:
  void OnSelectablePointer(EventTriggerType kind, PointerEventData& data) override;

 private:
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEventData& data);
  float value_ = 0.f;
  std::vector<std::function<void(float)>> valueListeners_;
};

}  // namespace engine
