#pragma once
// Deep copies of object trees: objects, components and their registered fields, with references
// into the copied tree pointed at the copies. Used by Instantiate and by prefab instances.
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace engine {

class ObjectCopier {
 public:
  // Copies `original` into `scene`; the copy is not woken (the caller activates it).
  GameObject& Copy(const GameObject& original, Scene& scene);
  const std::unordered_map<const Object*, Object*>& map() const { return map_; }

 private:
  GameObject& CopyTree(const GameObject& original, Scene& scene, Transform* parent);
  void Remap();
  std::unordered_map<const Object*, Object*> map_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace engine
