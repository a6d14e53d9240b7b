#include "GameTypes.h"
#include "Script/Module/WorldAnchorModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Vesk {

void RegisterModuleTypes(engine::TypeRegistry& registry) {
  registry.Component<Module::WorldAnchorModule>("WorldAnchorModule")
      .Field("target", &Module::WorldAnchorModule::target)
      .Field("offset", &Module::WorldAnchorModule::offset);
}

}  // namespace Vesk
