/*
 * Lets callers configure and control a tween through a weak reference that never keeps it alive.
 * Setters and playback calls go through With, which locks the core and does nothing once the tween
 * is killed or its target has died, so a stale handle can still be used and chained.
 */
#include "engine/motion/Tween.h"
#include "motion/TweenCore.h"

namespace engine {

namespace {
template <class F>
void With(const std::weak_ptr<detail::TweenCore>& weak, F&& fn) {
  // The locked pointer holds the core for the whole call, even if fn makes the owner let go of it.
  if (auto core = weak.lock(); core && !core->killed && core->TargetAlive()) fn(*core);
}
}  // namespace

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  // There is one slot, so a second call replaces the first callback.
  With(core_, [&](detail::TweenCore& c) { c.onComplete = std::move(callback); });
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
  With(core_, [&](detail::TweenCore& c) { c.ease = ease; });
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  With(core_, [&](detail::TweenCore& c) { c.delay = seconds < 0.f ? 0.f : seconds; });
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  With(core_, [&](detail::TweenCore& c) {
    // Zero loops would make Total() zero, so it becomes 1; a negative count stays and makes
    // Total() infinite.
    c.loops = loops == 0 ? 1 : loops;
    c.loopType = type;
  });
  return *this;
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
  With(core_, [&](detail::TweenCore& c) { c.ignoreTimeScale = ignore; });
  return *this;
}
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
  With(core_, [&](detail::TweenCore& c) { c.autoKill = autoKill; });
  return *this;
}

void TweenHandle::Play() {
  With(core_, [](detail::TweenCore& c) { c.Play(); });
}
void TweenHandle::PlayBackwards() {
  With(core_, [](detail::TweenCore& c) { c.PlayBackwards(); });
}
void TweenHandle::Pause() {
  With(core_, [](detail::TweenCore& c) { c.Pause(); });
}
void TweenHandle::Rewind() {
  With(core_, [](detail::TweenCore& c) { c.Rewind(); });
}
void TweenHandle::Complete() {
  With(core_, [](detail::TweenCore& c) { c.Complete(); });
}
void TweenHandle::Kill() {
  With(core_, [](detail::TweenCore& c) { c.Kill(); });
}

bool TweenHandle::IsActive() const {
  auto core = core_.lock();
  return core && !core->killed && core->TargetAlive();
}
bool TweenHandle::IsPlaying() const {
  auto core = core_.lock();
  return core && !core->killed && core->TargetAlive() && core->playing;
}
float TweenHandle::Elapsed() const {
  auto core = core_.lock();
  // Unlike the queries above, this still reports the position of a killed tween while its core
  // exists.
  return core ? core->position : 0.f;
}

}  // namespace engine
