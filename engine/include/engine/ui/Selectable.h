#pragma once
// Selectable: the base of controls the pointer works (Button, Slider). It follows the pointer's
// hover and press and tints its target graphic for the state it is in: normal, highlighted
// (pointer over it), pressed (held down on it while over it) or disabled (not interactable, by
// its own flag, by being disabled, or through a CanvasGroup above).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EnumCodec.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Graphic;
class Image;

enum class SelectableTransition { None, ColorTint };
std::span<const detail::EnumName> SelectableTransitionNames();
ENGINE_UI_NAMED_ENUM_CODEC(SelectableTransition, SelectableTransitionNames);

class Selectable : public Component, public PointerHandler {
  RUMBLE_TYPE(Selectable, Component)

 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // defaults to the Graphic on the same object

  bool IsInteractable() const;
  State state() const;
  // The target graphic as an Image (null when it is something else or missing).
  Image* image() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  bool HandlesPointer(EventTriggerType kind) const override;
  bool AcceptsPointer() const override { return IsInteractable(); }
  void OnPointerEvent(EventTriggerType kind, PointerEventData& data) override;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;  // applies the state tint
  // Applies the tint of the current state now.
  void ApplyTint();

 protected:
  // Derived controls add behaviour to pointer events after the state has been tracked.
  virtual void OnSelectablePointer(EventTriggerType, PointerEventData&) {}

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
