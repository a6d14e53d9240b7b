#pragma once
// Button: a Selectable that raises onClick when it is clicked: pressed and released on it, the
// press having begun on it (a finger that slides onto a button never clicks it).
#include "engine/core/Event.h"
#include "engine/core/TypeDecl.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable {
  RUMBLE_TYPE(Button, Selectable)

 public:
  Event onClick;  // designer calls, then code listeners (onClick.AddListener)

  // Clicks the button from code, as the pointer would (only when interactable).
  void Press();

  bool HandlesPointer(EventTriggerType kind) const override;

 protected:
  void OnSelectablePointer(EventTriggerType kind, PointerEventData& data) override;
};

}  // namespace engine
