#pragma once
// TweenSystem: advances every tween of the runtime in the frame's animation step and keeps the
// list of TweenAnimation components for operations by id.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "motion/TweenCore.h"

namespace engine {

class TweenAnimation;

class TweenSystem final : public System {
 public:
  static TweenSystem& Get();
  static TweenSystem* Find();

  void Add(std::shared_ptr<detail::TweenCore> core) { cores_.push_back(std::move(core)); }
  void Join(TweenAnimation& animation);
  // Every live TweenAnimation that woke in this runtime.
  std::vector<TweenAnimation*> Animations();
  // Calls `fn` on every live tween (cores added meanwhile wait for the next call).
  void ForEachCore(const std::function<void(detail::TweenCore&)>& fn);
  int PlayingCount() const;

  void Animate(float deltaTime) override;

 private:
  void DropDead();
  std::vector<std::shared_ptr<detail::TweenCore>> cores_;
  std::vector<Ref<TweenAnimation>> animations_;
};

}  // namespace engine
