/*
 * Steps the joined animators once per frame and loads controllers by name. Animators join when
 * enabled and leave when disabled, which can happen in the middle of a pass, so the list is never
 * shortened while it is being walked.
 */
#include "animation/AnimatorSystem.h"

#include <algorithm>

#include "animation/ControllerReader.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/data/SceneLoader.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Get() { return Runtime::Current().GetSystem<AnimatorSystem>(); }

void AnimatorSystem::Join(Animator& animator) { animators_.push_back(&animator); }

// Does nothing for an animator that is not listed. One that leaves and joins again during a pass
// gets a new slot at the end and runs from the next frame on.
void AnimatorSystem::Leave(Animator& animator) {
  auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it == animators_.end()) return;
  if (animating_)
    *it = nullptr;  // the running pass skips it; the slot goes after the pass
  else
    animators_.erase(it);
}

// Slots emptied during a running pass are not counted.
std::size_t AnimatorSystem::count() const {
  return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimatorSystem::Animate(float deltaTime) {
  animating_ = true;
  // Animators that join during the pass (events may create objects) start on the next frame.
  const std::size_t n = animators_.size();
  // Walks by index, since a Join during the pass may move the vector's storage.
  for (std::size_t i = 0; i < n; ++i)
    if (Animator* a = animators_[i]) a->Advance(deltaTime);
  animating_ = false;
  std::erase(animators_, nullptr);
}

ControllerHandle AnimatorSystem::Controller(const std::string& contentDir, const std::string& name) {
  // The folder is part of the key, so the same name under two content folders gives two
  // controllers.
  const std::string key = contentDir + "|" + name;
  if (auto it = controllers_.find(key); it != controllers_.end()) return it->second;
  // Subfolders are allowed: "enemies/wolf" reads animators/enemies/wolf.json.
  if (name.empty() || name.find("..") != std::string::npos || name[0] == '/')
    throw LoadError("'" + name + "' is not a controller name inside content/animators");
  const std::string file = contentDir + "/animators/" + name + ".json";
  auto controller = animation::ControllerReader(file, contentDir).Read(SceneLoader::ReadJsonFile(file));
  controller->name = name;
  // Stored only after a successful read, so a name that failed is read again on the next request.
  controllers_[key] = controller;
  return controller;
}

}  // namespace engine
