#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void CharacterUpgradeModule::Bind(engine::Binder<CharacterUpgradeModule>&) {}

}  // namespace Vesk::Gameplay
