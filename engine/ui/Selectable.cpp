/*
 * Turns pointer events into a state and sends the matching color to the target graphic as a tint.
 * An event first updates the two pointer flags, then runs the derived class's hook, then applies
 * the tint. LateUpdate applies it again, so a change to interactable or to a CanvasGroup shows
 * without a pointer event.
 */
#include "engine/ui/Selectable.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Bind(Binder<Selectable>& b) {
  b.Field(BIND(interactable));
  b.Field(BIND(transition));
  b.Field(BIND(colors));
  b.Field(BIND(targetGraphic));
}

std::span<const detail::EnumName> SelectableTransitionNames() {
  static constexpr std::array<detail::EnumName, 2> kNames{{{"None", 0}, {"ColorTint", 1}}};
  return kNames;
}

void Selectable::Awake() {
  // A target that is already set wins over the object's own Graphic.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  // A press dragged off the control drops to Normal, and shows as Pressed again if the pointer
  // returns before release.
  if (pointerDown_ && pointerInside_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

bool Selectable::HandlesPointer(EventTriggerType kind) const {
  return kind == EventTriggerType::PointerEnter || kind == EventTriggerType::PointerExit ||
         kind == EventTriggerType::PointerDown || kind == EventTriggerType::PointerUp;
}

void Selectable::OnPointerEvent(EventTriggerType kind, PointerEventData& data) {
  switch (kind) {
    case EventTriggerType::PointerEnter:
      pointerInside_ = true;
      break;
    case EventTriggerType::PointerExit:
      pointerInside_ = false;
      break;
    case EventTriggerType::PointerDown:
      pointerDown_ = true;
      break;
    case EventTriggerType::PointerUp:
      pointerDown_ = false;
      break;
    default:
      break;
  }
  // The hook sees the new flags, and whatever it changes is already in the tint that follows.
  OnSelectablePointer(kind, data);
  ApplyTint();
}

void Selectable::OnDisable() {
  // A control switched off mid-press must not come back pressed.
  pointerDown_ = false;
  pointerInside_ = false;
  ApplyTint();
}

void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (transition != SelectableTransition::ColorTint) {
    // White replaces the tint left over from an earlier ColorTint transition.
    g->SetStateTint(Colors::White);
    return;
  }
  Color c = colors.normalColor;
  switch (state()) {
    case State::Highlighted:
      c = colors.highlightedColor;
      break;
    case State::Pressed:
      c = colors.pressedColor;
      break;
    case State::Disabled:
      c = colors.disabledColor;
      break;
    case State::Normal:
      break;
  }
  const float m = colors.colorMultiplier;
  // The multiplier scales alpha too: 2 turns an alpha of 0.5 into 1.
  g->SetStateTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

}  // namespace engine
