#pragma once
// Whether a scene of that name is in the build list (a screen that may open a scene which the
// game does not ship yet asks first, instead of failing the load).
#include <string>

#include "engine/data/SceneManager.h"

namespace Vesk::UI {

inline bool IsInBuildList(const std::string& scene) {
  for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
    if (engine::SceneManager::SceneNameByBuildIndex(i) == scene) return true;
  return false;
}

}  // namespace Vesk::UI
