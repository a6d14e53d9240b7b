/*
 * Publishes itself in Awake, then in Start readies the game manager for a new attempt, or only
 * warns when there is none.
 */
#include "Script/Manager/LevelManager.h"

#include "Script/Manager/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void LevelManager::Bind(engine::Binder<LevelManager>& b) { b.Method(BIND(UpdateStage)); }

void LevelManager::Awake() { instance = this; }

void LevelManager::Start() {
  GameManager* manager = GameManager::instance.get();
  if (!manager) {
    engine::Log::Warning("level manager of '" + gameObject().name() + "' found no game manager");
    return;
  }
  manager->NewResultData();
  // Digits in the scene's name give the level: "Level 12" sets 12.
  manager->UpdateCurrentLevel();
}

}  // namespace Vesk::Gameplay
