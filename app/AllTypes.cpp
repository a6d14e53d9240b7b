/*
 * Fills the one registry in layers, engine types before game types and the app's own last.
 */
#include "AllTypes.h"

#include "GameTypes.h"
#include "demo/DemoTicker.h"
#include "engine/EngineTypes.h"
#include "engine/core/TypeRegistry.h"

namespace rumble {

void RegisterAllTypes(engine::TypeRegistry& registry) {
  engine::RegisterEngineTypes(registry);
  Vesk::RegisterGameTypes(registry);
  RegisterAppTypes(registry);
}

}  // namespace rumble
