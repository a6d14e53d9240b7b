/*
 * Supplies the table that pairs the names of pointer event kinds with their numbers.
 */
#include "engine/ui/EventTriggerType.h"

#include <array>

namespace engine {

std::span<const detail::EnumName> EventTriggerTypeNames() {
  // The numbers have a gap, Drag being 5 and BeginDrag 13, so a position in the table cannot stand
  // for the value. Static storage keeps the returned span valid after the call.
  static constexpr std::array<detail::EnumName, 8> kNames{{{"PointerEnter", 0},
                                                           {"PointerExit", 1},
                                                           {"PointerDown", 2},
                                                           {"PointerUp", 3},
                                                           {"PointerClick", 4},
                                                           {"Drag", 5},
                                                           {"BeginDrag", 13},
                                                           {"EndDrag", 14}}};
  return kNames;
}

}  // namespace engine
