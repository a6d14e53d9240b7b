#include "ContentValidator.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"

namespace rumble {

std::vector<std::string> ContentValidator::Run() {
  std::vector<std::string> errors;
  const auto& scenes = runtime_.sceneManager().buildList();
  if (scenes.empty()) errors.push_back(runtime_.contentDir() + "/build.json: the build list names no scene");
  for (const std::string& name : scenes) CheckScene(name, errors);
  CheckPrefabs(errors);
  return errors;
}

void ContentValidator::CheckScene(const std::string& name, std::vector<std::string>& errors) {
  const std::string file = runtime_.contentDir() + "/scenes/" + name + ".json";
  // Built but never woken: validation must not run any game code.
  engine::Scene& scene = runtime_.CreateScene(name, runtime_.sceneManager().BuildIndexOf(name));
  try {
    engine::SceneLoader::BuildSceneFile(runtime_, file, scene);
  } catch (const engine::LoadError& e) {
    errors.push_back(e.what());
  }
  runtime_.DestroyScene(scene);
}

void ContentValidator::CheckPrefabs(std::vector<std::string>& errors) {
  const std::filesystem::path dir = std::filesystem::path(runtime_.contentDir()) / "prefabs";
  if (!std::filesystem::is_directory(dir)) return;
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    try {
      engine::SceneLoader::Prefab(runtime_, name);
    } catch (const engine::LoadError& e) {
      errors.push_back(e.what());
    }
  }
}

}  // namespace rumble
