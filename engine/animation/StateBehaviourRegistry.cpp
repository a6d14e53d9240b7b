/*
 * Keeps state behaviour types by name in one table shared by the whole program; Find returns null
 * for a name that was not added.
 */
#include "engine/animation/StateBehaviour.h"

namespace engine {

StateBehaviourRegistry& StateBehaviourRegistry::Get() {
  static StateBehaviourRegistry registry;
  return registry;
}

void StateBehaviourRegistry::Add(StateBehaviourType type) {
  // Copied first because type is moved from in the next call. Adding a name again replaces its
  // entry.
  std::string name = type.name;
  types_.insert_or_assign(std::move(name), std::move(type));
}

const StateBehaviourType* StateBehaviourRegistry::Find(std::string_view name) const {
  auto it = types_.find(std::string(name));
  return it == types_.end() ? nullptr : &it->second;
}

}  // namespace engine
