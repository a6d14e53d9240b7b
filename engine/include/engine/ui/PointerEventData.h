#pragma once
// PointerEventData: what a pointer event tells its handler. Positions are screen pixels, origin
// bottom-left.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class EventSystem;

struct PointerEventData {
  // A record for `system` (the current event system when omitted).
  explicit PointerEventData(EventSystem* system);
  PointerEventData();

  EventSystem* eventSystem = nullptr;
  Vec2 position{0.f};               // pixels
  Vec2 delta{0.f};                  // pixels moved since the last frame
  Vec2 pressPosition{0.f};          // pixels, where the current press began
  Ref<GameObject> pointerEnter;     // the object under the pointer (the hit graphic's)
  Ref<GameObject> pointerPress;     // the handler that took the press
  Ref<GameObject> rawPointerPress;  // the graphic hit by the press
  Ref<GameObject> pointerDrag;      // the handler being dragged
  bool dragging = false;
  bool eligibleForClick = false;
};

}  // namespace engine
