/*
 * Runs the title as one coroutine: wait, obtain consent if it is still missing, then choose and
 * load the next scene. The stored language is applied before the coroutine starts.
 */
#include "Script/UI/InitialScreenController.h"

#include "Script/Manager/GameManager.h"
#include "Script/UI/BuildList.h"
#include "Script/UI/GDPR.h"
#include "Script/UI/PanelSettingsController.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::UI {

void InitialScreenController::Bind(engine::Binder<InitialScreenController>& b) {
  b.Field(BIND(fltShowTime)).Unit(engine::FieldUnit::Seconds).Min(0);
  b.Field(BIND(gdpr));
  b.Field(BIND(strFallbackScene));
}

void InitialScreenController::Start() {
  // The game starts here, so the language the player chose wins over the system's from now on.
  PanelSettingsController::ApplyStoredLanguage();
  StartCoroutine(ShowTitle());
}

std::string InitialScreenController::NextScene() const {
  // Without a game manager the title aims for level 1.
  int level = GameManager::instance ? GameManager::instance->intCurrentLevel : 1;
  std::string scene = GameManager::LevelSceneName(level);
  if (IsInBuildList(scene)) return scene;
  engine::Log::Warning("InitialScreenController: '" + scene + "' is not in the build list; opening '" +
                       strFallbackScene + "'");
  return strFallbackScene;
}

engine::Routine InitialScreenController::ShowTitle() {
  co_await engine::WaitForSeconds{fltShowTime};
  if (gdpr && !GDPR::HasAgreed()) {
    gdpr->ShowPopup();
    // Holds the title until the stored flag that GDPR::Agree writes reads as 1; on later starts
    // the whole block is skipped.
    co_await engine::WaitUntil{[] { return GDPR::HasAgreed(); }};
  }
  std::string scene = NextScene();
  GameManager* manager = GameManager::instance.get();
  // The manager loads by level number, so it is used only when NextScene found the level's scene.
  // The fallback, or any scene without a manager, is loaded directly by name.
  if (manager && scene != strFallbackScene)
    manager->LoadInitialLevel(std::to_string(manager->intCurrentLevel), engine::LoadSceneMode::Single);
  else
    engine::SceneManager::LoadScene(scene);
}

}  // namespace Vesk::UI
