/*
 * Owns the running tweens and steps them once per Animate call, then removes those killed or left
 * without a target. Cores are visited by index up to a count taken beforehand, so code run by a
 * tween may add others. The list shrinks only in DropDead, after the stepping loop.
 */
#include "motion/TweenSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/motion/TweenAnimation.h"

namespace engine {

TweenSystem& TweenSystem::Get() { return Runtime::Current().GetSystem<TweenSystem>(); }

TweenSystem* TweenSystem::Find() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->FindSystem<TweenSystem>() : nullptr;
}

namespace {

template <typename T>
void MakeRoom(std::vector<T>& list, std::size_t more) {
  const std::size_t wanted = list.size() + more;
  // Growth at least doubles, so repeated calls don't reallocate each time: 10 of 10 used and one
  // more wanted reserves 20, not 11.
  if (wanted > list.capacity()) list.reserve(std::max(wanted, 2 * list.capacity()));
}

}  // namespace

void TweenSystem::Expect() {
  ++expected_;
  // Room is made for all pending animations, since earlier ones may not have filled their places
  // yet.
  MakeRoom(cores_, expected_);
  MakeRoom(animations_, expected_);
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> core) {
  if (expected_ > 0) --expected_;
  cores_.push_back(std::move(core));
}

void TweenSystem::Join(TweenAnimation& animation) { animations_.emplace_back(&animation); }

void TweenSystem::DropGone() {
  std::erase_if(animations_, [](const Ref<TweenAnimation>& a) { return !a; });
}

std::vector<TweenAnimation*> TweenSystem::Animations() {
  DropGone();
  std::vector<TweenAnimation*> out;
  out.reserve(animations_.size());
  for (const auto& a : animations_) out.push_back(a.get());
  return out;
}

void TweenSystem::ForEachCore(const std::function<void(detail::TweenCore&)>& fn) {
  const std::size_t count = cores_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The copy also keeps the core alive while fn runs.
    std::shared_ptr<detail::TweenCore> core = cores_[i];  // the list may grow inside fn
    if (!core->killed && core->TargetAlive()) fn(*core);
  }
}

int TweenSystem::PlayingCount() const {
  return static_cast<int>(std::count_if(cores_.begin(), cores_.end(),
                                        [](const auto& c) { return c->playing && !c->killed && c->TargetAlive(); }));
}

void TweenSystem::Animate(float deltaTime) {
  const float unscaled = Time::unscaledDeltaTime();
  const std::size_t count = cores_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenCore> core = cores_[i];
    // Paused tweens are skipped before the target check; DropDead catches those whose target died.
    if (core->killed || !core->playing) continue;
    if (!core->TargetAlive()) {
      core->Kill();  // the target is gone: stop without a word or a callback
      continue;
    }
    core->Step(core->ignoreTimeScale ? unscaled : deltaTime);
  }
  DropDead();
}

void TweenSystem::DropDead() {
  std::erase_if(cores_, [](const std::shared_ptr<detail::TweenCore>& c) {
    if (!c->killed && !c->TargetAlive()) c->Kill();
    return c->killed;
  });
}

}  // namespace engine
