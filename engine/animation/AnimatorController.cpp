/*
 * Finds parameters and states by name and offers two ways to get a controller: by name through
 * AnimatorSystem, which caches it, or straight from JSON.
 */
#include "engine/animation/AnimatorController.h"

#include "animation/AnimatorSystem.h"
#include "animation/ControllerReader.h"
#include "engine/core/Runtime.h"

namespace engine {

// Returns the index of the first match or -1. ControllerReader refuses duplicate names, so in what
// it reads there is one match at most.
int AnimatorController::FindParameter(std::string_view parameter) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameter) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(std::string_view state) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
  return AnimatorSystem::Get().Controller(Runtime::Current().contentDir(), name);
}

// Builds a new controller on each call. The label serves as its name and as the file named in
// errors; an empty contentDir means the running content folder.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& j,
                                                                       const std::string& label,
                                                                       const std::string& contentDir) {
  const std::string dir = contentDir.empty() ? Runtime::Current().contentDir() : contentDir;
  auto controller = animation::ControllerReader(label, dir).Read(j);
  controller->name = label;
  return controller;
}

}  // namespace engine
