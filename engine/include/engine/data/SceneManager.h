#pragma once
// SceneManager: the build list (content/build.json) and scene loading by name or index. Loads take
// effect at the end of the frame; the scene being replaced finishes its frame first.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class Scene;

enum class LoadSceneMode { Single, Additive };

struct AsyncOperation {
  bool isDone = false;
  float progress = 0.f;
  bool allowSceneActivation = true;
};

class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime);

  // Static access for game code, through the current runtime.
  static bool LoadScene(const std::string& name);
  static bool LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static Scene& GetActiveScene();
  static int sceneCountInBuildSettings();
  static std::string SceneNameByBuildIndex(int index);

  // The build list; read from content/build.json on first use.
  const std::vector<std::string>& buildList();
  void SetBuildList(std::vector<std::string> names) {
    build_ = std::move(names);
    buildLoaded_ = true;
  }
  int BuildIndexOf(const std::string& name);

  // Queues a load for the end of the frame; false (with a log line) for a scene not in the list.
  bool Queue(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op = nullptr);
  // Loads now, replacing the active scene (startup and tests; never from inside a hook, where
  // the frame's end does it). Returns an error message, or empty.
  std::string LoadNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  bool hasPending() const { return pending_.has_value(); }
  // Runs the queued load, if any (step 10 of the frame).
  void ProcessPending();
  const std::string& lastError() const { return lastError_; }

 private:
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
  };
  Runtime& runtime_;
  std::vector<std::string> build_;
  bool buildLoaded_ = false;
  std::optional<Pending> pending_;
  std::string lastError_;
};

}  // namespace engine
