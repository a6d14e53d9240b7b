/*
 * Enters the player's health bar and heart row types in the registry; the two heart types are
 * found in the global namespace.
 */
#include "GameTypes.h"
#include "Script/Character/PlayerHealth.h"
#include "Script/Character/PlayerHealthBarController.h"
#include "Script/Character/PlayerHeart.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterPlayerHealthTypes(engine::TypeRegistry& registry) {
  registry.Register<PlayerHealthBarController>();
  registry.Register<PlayerHeart>();
  registry.Register<PlayerHealth>();
}

}  // namespace Vesk
