#include "GameTypes.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterUpgradeTypes(engine::TypeRegistry& registry) { registry.Register<Gameplay::CharacterUpgradeModule>(); }

}  // namespace Vesk
