/*
 * Ties pointer event data to a given event system or, by default, to the one current at
 * construction.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/EventSystem.h"

namespace engine {

PointerEventData::PointerEventData(EventSystem* system) : eventSystem(system) {}
PointerEventData::PointerEventData() : eventSystem(EventSystem::current()) {}

}  // namespace engine
