/*
 * Adds the game manager and the level manager to the type registry it is given.
 */
#include "GameTypes.h"
#include "Script/Manager/GameManager.h"
#include "Script/Manager/LevelManager.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterManagerTypes(engine::TypeRegistry& registry) {
  registry.Register<GameManager>();
  registry.Register<Gameplay::LevelManager>();
}

}  // namespace Vesk
