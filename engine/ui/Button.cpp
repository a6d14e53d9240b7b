/*
 * A selectable control that invokes onClick, either from a pointer click or through Press.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Button::Bind(Binder<Button>& b) {
  b.Field(BIND(onClick));
  b.Method(BIND(Press));
}

bool Button::HandlesPointer(EventTriggerType kind) const {
  return kind == EventTriggerType::PointerClick || Selectable::HandlesPointer(kind);
}

// Direct calls bypass the event system's AcceptsPointer check, so interactability is tested here.
void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnSelectablePointer(EventTriggerType kind, PointerEventData&) {
  if (kind == EventTriggerType::PointerClick) onClick.Invoke();
}

}  // namespace engine
