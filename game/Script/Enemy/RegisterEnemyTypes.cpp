/*
 * Adds EnemyController to the type registry that the caller passes in.
 */
#include "GameTypes.h"
#include "Script/Enemy/EnemyController.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterEnemyTypes(engine::TypeRegistry& registry) { registry.Register<EnemyController>(); }

}  // namespace Vesk
