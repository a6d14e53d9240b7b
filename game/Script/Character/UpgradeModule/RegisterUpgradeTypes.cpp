#include "GameTypes.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterUpgradeTypes(engine::TypeRegistry& registry) {
  registry.Component<Gameplay::CharacterUpgradeModule>("CharacterUpgradeModule");
}

}  // namespace Vesk
