#pragma once
// AnimatorSystem: runs every enabled Animator in the frame's animation step and keeps the
// controllers this runtime has loaded.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/System.h"

namespace engine {

class Animator;

class AnimatorSystem final : public System {
 public:
  static AnimatorSystem& Get();

  void Join(Animator& animator);
  void Leave(Animator& animator);
  std::size_t count() const;

  // contentDir/animators/NAME.json, read once. Throws LoadError.
  ControllerHandle Controller(const std::string& contentDir, const std::string& name);

  void Animate(float deltaTime) override;

 private:
  std::vector<Animator*> animators_;  // null where one left during a pass
  bool animating_ = false;
  std::unordered_map<std::string, ControllerHandle> controllers_;
};

}  // namespace engine
