/*
 * Registers the fortune wheel's types, the sector record before the manager whose Sectors field
 * holds a list of it.
 */
#include "FortuneWheel/Scripts/FortuneWheelManager.h"
#include "FortuneWheel/Scripts/FortuneWheelSector.h"
#include "GameTypes.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterFortuneWheelTypes(engine::TypeRegistry& registry) {
  registry.Register<FortuneWheelSector>();
  registry.Register<FortuneWheelManager>();
}

}  // namespace Vesk
