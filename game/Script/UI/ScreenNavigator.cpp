/*
 * Opens scenes and quits the game for screen buttons. OpenLatestLevel only works out a scene name
 * and hands it to OpenScene, so both pass the same build list check before anything loads.
 */
#include "Script/UI/ScreenNavigator.h"

#include "Script/Manager/GameManager.h"
#include "Script/UI/BuildList.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::UI {

void ScreenNavigator::Bind(engine::Binder<ScreenNavigator>& b) {
  b.Method(BIND(OpenScene));
  b.Method(BIND(OpenLatestLevel));
  b.Method(BIND(Quit));
}

void ScreenNavigator::OpenScene(const std::string& _scene) {
  if (!IsInBuildList(_scene)) {
    engine::Log::Warning("ScreenNavigator '" + gameObject().name() + "': scene '" + _scene +
                         "' is not in the build list");
    return;
  }
  // The living manager makes the switch when there is one; a scene running without a manager loads
  // the target directly.
  if (GameManager::instance)
    GameManager::instance->ChangeScene(_scene);
  else
    engine::SceneManager::LoadScene(_scene);
}

void ScreenNavigator::OpenLatestLevel() {
  // Without a manager there is no progress to read, so level 1 is opened.
  int level = GameManager::instance ? GameManager::instance->intCurrentLevel : 1;
  OpenScene(GameManager::LevelSceneName(level));
}

void ScreenNavigator::Quit() { engine::Application::Quit(); }

}  // namespace Vesk::UI
