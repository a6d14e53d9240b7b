/*
 * Enters the heart row and its single heart icon in the caller's type registry.
 */
#include "GameTypes.h"
#include "Script/Character/PlayerHealth.h"
#include "Script/Character/PlayerHeart.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterPlayerHealthTypes(engine::TypeRegistry& registry) {
  registry.Register<PlayerHeart>();
  registry.Register<PlayerHealth>();
}

}  // namespace Vesk
