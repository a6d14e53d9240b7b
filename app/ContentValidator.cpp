#include "ContentValidator.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "LevelRules.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/ContentFiles.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneManager.h"
#include "engine/render/ModelBuilder.h"

namespace rumble {

std::vector<std::string> ContentValidator::Run() {
  errors_.clear();
  warnings_.clear();
  reported_.clear();
  // Building content logs what the game can live with (a value outside its range, a type's own
  // rule broken); for validation each such line is a problem. Reported here, not echoed as well.
  const std::uint64_t listener =
      engine::Log::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Exception) Report(message);
      });
  engine::Log::SetEcho(false);
  engine::SceneLoader::CollectUnchangedValueNotes(runtime_, &warnings_);
  Check();
  engine::SceneLoader::CollectUnchangedValueNotes(runtime_, nullptr);
  engine::Log::SetEcho(true);
  engine::Log::Unsubscribe(listener);
  return errors_;
}

void ContentValidator::Check() {
  for (const std::string& p : engine::ContentFiles::Problems(runtime_.contentDir())) Report(p);
  const auto& scenes = runtime_.sceneManager().buildList();
  if (scenes.empty()) Report(runtime_.contentDir() + "/build.json: the build list names no scene");
  for (const std::string& name : scenes) CheckScene(name);
  CheckPrefabs();
  CheckModels();
}

// A prefab's problem also fails every scene that uses it: the line is the same, so it is kept once.
void ContentValidator::Report(const std::string& lines) {
  std::size_t at = 0;
  while (at <= lines.size()) {
    const std::size_t end = std::min(lines.find('\n', at), lines.size());
    std::string line = lines.substr(at, end - at);
    if (!line.empty() && reported_.insert(line).second) errors_.push_back(std::move(line));
    at = end + 1;
  }
}

void ContentValidator::CheckScene(const std::string& name) {
  const std::string file = runtime_.contentDir() + "/scenes/" + name + ".json";
  // Built but never woken: validation must not run any game code.
  engine::Scene& scene = runtime_.CreateScene(name, runtime_.sceneManager().BuildIndexOf(name));
  try {
    engine::SceneLoader::BuildSceneFile(runtime_, file, scene);
    if (LevelRules::IsLevelName(name))
      for (const std::string& p : LevelRules(file, scene).Problems()) Report(p);
  } catch (const engine::LoadError& e) {
    Report(e.what());
  }
  runtime_.DestroyScene(scene);
}

namespace {
// The names of the JSON files of a content folder, sorted.
std::vector<std::string> FileNames(const std::string& contentDir, const char* folder) {
  const std::filesystem::path dir = std::filesystem::path(contentDir) / folder;
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(dir)) return names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

void ContentValidator::CheckPrefabs() {
  for (const std::string& name : FileNames(runtime_.contentDir(), "prefabs")) {
    try {
      engine::SceneLoader::Prefab(runtime_, name);
    } catch (const engine::LoadError& e) {
      Report(e.what());
    }
  }
}

// A model is built when its object wakes, which validation never does: each recipe is built here
// onto an object of a scene that never runs.
void ContentValidator::CheckModels() {
  for (const std::string& name : FileNames(runtime_.contentDir(), "models")) {
    engine::Scene& scene = runtime_.CreateScene("models", -1);
    const std::string error = engine::ModelBuilder::Build(runtime_.NewObject(name, scene), name);
    if (!error.empty()) Report(error);
    runtime_.DestroyScene(scene);
  }
}

}  // namespace rumble
