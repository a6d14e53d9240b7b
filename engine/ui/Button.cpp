#include "engine/ui/Button.h"

namespace engine {

bool Button::HandlesPointer(EventTriggerType kind) const {
  return kind == EventTriggerType::PointerClick || Selectable::HandlesPointer(kind);
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnSelectablePointer(EventTriggerType kind, PointerEventData&) {
  if (kind == EventTriggerType::PointerClick) onClick.Invoke();
}

}  // namespace engine
