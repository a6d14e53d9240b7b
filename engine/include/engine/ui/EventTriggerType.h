#pragma once
// EventTriggerType: the pointer events the event system sends. The numbers are the ones UI
// designers know from common engines, so scene files may use either the name or the number.
#include "engine/ui/EnumCodec.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  BeginDrag = 13,
  EndDrag = 14,
};
std::span<const detail::EnumName> EventTriggerTypeNames();
ENGINE_UI_NAMED_ENUM_CODEC(EventTriggerType, EventTriggerTypeNames);

}  // namespace engine
