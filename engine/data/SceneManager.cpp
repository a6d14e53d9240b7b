/*
 * Switches scenes by name or by position in the list read from build.json. The static load calls
 * find the current runtime's manager and only queue a request there. ProcessPending later takes
 * that request and runs LoadNow, which builds the new scene before it removes the old one. Names
 * missing from the build list are refused both when queued and when loaded.
 */
#include "engine/data/SceneManager.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/SceneLoader.h"

namespace engine {

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {}

const std::vector<std::string>& SceneManager::buildList() {
  if (buildLoaded_) return build_;
  // Set before the read, so a missing or malformed file is tried and logged once, not on each
  // call. Entries read before a bad one stay: ["a", 3, "b"] leaves just "a".
  buildLoaded_ = true;
  const std::string file = runtime_.contentDir() + "/build.json";
  try {
    const auto doc = SceneLoader::ReadJsonFile(file);
    const auto& scenes = doc.at("scenes");
    for (const auto& s : scenes) build_.push_back(s.get<std::string>());
  } catch (const std::exception& e) {
    Log::Error(file + ": " + e.what());
  }
  return build_;
}

// The first match wins: in the list a, b, a the name "a" gives 0 even if it was picked by index 2.
// Absent names give -1.
int SceneManager::BuildIndexOf(const std::string& name) {
  const auto& list = buildList();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::Queue(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
  if (BuildIndexOf(name) < 0) {
    lastError_ = "scene '" + name + "' is not in the build list";
    Log::Error(lastError_);
    return false;
  }
  pending_ = Pending{name, mode, std::move(op)};
  return true;
}

// Returns an empty string on success and the error text otherwise; ProcessPending relies on that
// to tell the two apart.
std::string SceneManager::LoadNow(const std::string& name, LoadSceneMode mode) {
  // Everything the load creates belongs to this manager's runtime, whichever runtime is current.
  const Runtime::Scope scope(runtime_);
  const int index = BuildIndexOf(name);
  if (index < 0) return lastError_ = "scene '" + name + "' is not in the build list";
  const std::string file = runtime_.contentDir() + "/scenes/" + name + ".json";
  Scene& previous = runtime_.activeScene();
  Scene& scene = runtime_.CreateScene(name, index);
  try {
    SceneLoader::LoadScene(runtime_, file, scene);
  } catch (const LoadError& e) {
    // The partly filled scene is removed again, so a failed load leaves no extra scene behind.
    runtime_.DestroyScene(scene);
    return lastError_ = e.what();
  }
  // The old scene goes once the new one stands, so a broken file leaves the old one playing.
  if (mode == LoadSceneMode::Single) {
    // The new scene becomes active before the old one is destroyed, so the runtime's active scene
    // is not the one being removed.
    runtime_.SetActiveScene(scene);
    runtime_.DestroyScene(previous);
  }
  lastError_.clear();
  return {};
}

void SceneManager::ProcessPending() {
  if (!pending_) return;
  Pending p = std::move(*pending_);
  // The slot is emptied before loading, so a request queued during the load survives for the next
  // call.
  pending_.reset();
  const std::string error = LoadNow(p.name, p.mode);
  if (!error.empty()) Log::Error(error);
  if (p.op) {
    // Reached after a failed load too: isDone means finished, not succeeded.
    p.op->progress = 1.f;
    p.op->isDone = true;
  }
}

bool SceneManager::LoadScene(const std::string& name) {
  return Runtime::Current().sceneManager().Queue(name, LoadSceneMode::Single);
}

bool SceneManager::LoadScene(int buildIndex) {
  SceneManager& sm = Runtime::Current().sceneManager();
  const auto& list = sm.buildList();
  // With three scenes, 0 to 2 pass; 3 and -1 are logged and refused.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
    Log::Error("no scene at build index " + std::to_string(buildIndex));
    return false;
  }
  return sm.Queue(list[static_cast<std::size_t>(buildIndex)], LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Runtime::Current().sceneManager().Queue(name, mode, op)) {
    op->isDone = true;  // nothing will load; callers waiting on it go on
  }
  return op;
}

Scene& SceneManager::GetActiveScene() { return Runtime::Current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(Runtime::Current().sceneManager().buildList().size());
}

std::string SceneManager::SceneNameByBuildIndex(int index) {
  const auto& list = Runtime::Current().sceneManager().buildList();
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return list[static_cast<std::size_t>(index)];
}

}  // namespace engine
