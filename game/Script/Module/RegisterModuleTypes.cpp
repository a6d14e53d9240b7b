/*
 * Adds the world anchor component to the type registry it is given.
 */
#include "GameTypes.h"
#include "Script/Module/WorldAnchorModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterModuleTypes(engine::TypeRegistry& registry) { registry.Register<Module::WorldAnchorModule>(); }

}  // namespace Vesk
