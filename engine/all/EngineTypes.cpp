#include "engine/EngineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/fx/FxTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/sensing/SensingTypes.h"

namespace engine {

// Each module adds its Register...Types call here.
void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  RegisterFxTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterSensingTypes(registry);
}

}  // namespace engine
