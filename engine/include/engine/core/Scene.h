#pragma once
// Scene: a named set of objects loaded together. The runtime holds the active scene, the scene of
// objects kept across loads, and a hidden scene of prefab templates that never runs.
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex, bool running)
      : name_(std::move(name)), buildIndex_(buildIndex), running_(running) {}
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool running() const { return running_; }
  bool isLoaded() const { return loaded_; }
  // The objects without a parent, in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Runtime;
  friend class SceneManager;
  friend class SceneLoader;
  std::string name_;
  int buildIndex_;
  bool running_;
  bool loaded_ = true;
};

}  // namespace engine
