#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/fx/FxTypes.h"

namespace engine {

// Each module adds its Register...Types call here.
void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  RegisterFxTypes(registry);
}

}  // namespace engine
