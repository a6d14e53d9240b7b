#pragma once
// PointerHandler: a component that takes pointer events. The event system sends each event to
// the nearest object, from the hit graphic's object up through its ancestors, that has a handler
// for that kind; a handler that does not accept the pointer (a non-interactable button) still
// takes the event, so nothing behind it reacts either.
#include "engine/ui/EventTriggerType.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPointer(EventTriggerType kind) const = 0;
  virtual bool AcceptsPointer() const { return true; }
  virtual void OnPointerEvent(EventTriggerType kind, PointerEventData& data) = 0;
};

}  // namespace engine
