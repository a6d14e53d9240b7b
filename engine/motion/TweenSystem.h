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

  void Add(std::shared_ptr<detail::TweenCore> core);
  // A TweenAnimation made with the scene will join and add its core later: room is made now.
  void Expect();
  void Join(TweenAnimation& animation);
  // Calls `fn` on every live TweenAnimation that woke, without gathering them in a list.
  template <typename Fn>
  void ForEachAnimation(Fn&& fn) {
    DropGone();
    for (std::size_t i = 0; i < animations_.size(); ++i)
      if (TweenAnimation* a = animations_[i].get()) fn(*a);
  }
  // Every live TweenAnimation that woke in this runtime.
  std::vector<TweenAnimation*> Animations();
  // Calls `fn` on every live tween (cores added meanwhile wait for the next call).
  void ForEachCore(const std::function<void(detail::TweenCore&)>& fn);
  int PlayingCount() const;

  void Animate(float deltaTime) override;

 private:
  void DropDead();
  void DropGone();  // the animations destroyed since
  std::vector<std::shared_ptr<detail::TweenCore>> cores_;
  std::vector<Ref<TweenAnimation>> animations_;
  std::size_t expected_ = 0;  // animations prepared that have not joined or added their core yet
};

}  // namespace engine
