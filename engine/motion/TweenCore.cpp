/*
 * Moves one tween through time. Step turns elapsed seconds into a position, Goto stores it and
 * writes the eased value through apply, and ReachEnd finishes a forward run. A backward run
 * ignores the delay and stops at position 0 without calling onComplete. atEnd keeps completion
 * from being reported twice, until the position drops below the total or a rewind clears it.
 */
#include "motion/TweenCore.h"

#include <cmath>

namespace engine::detail {

float TweenCore::LoopProgress(float at) const {
  if (duration <= 0.f) return at > 0.f || atEnd ? 1.f : 0.f;
  float loop = std::floor(at / duration);
  float t = at / duration - loop;
  // At or past the end, the last loop is held at its finish instead of starting another. With
  // duration 1 and two yoyo loops, position 2 gives loop 1 and t 1, which the yoyo turns into 0.
  if (loops >= 0 && loop >= static_cast<float>(loops)) {
    loop = static_cast<float>(loops - 1);
    t = 1.f;
  }
  if (loopType == LoopType::Yoyo && std::fmod(loop, 2.f) == 1.f) t = 1.f - t;
  return t;
}

void TweenCore::Goto(float newPosition) {
  position = newPosition < 0.f ? 0.f : newPosition;
  if (position < Total()) atEnd = false;
  if (apply && TargetAlive()) apply(EvaluateEase(ease, LoopProgress(position)));
}

void TweenCore::ReachEnd() {
  const bool reported = atEnd;
  atEnd = true;  // before Goto, so a zero-length tween shows its end value
  Goto(Total());
  playing = false;
  if (reported) return;
  if (autoKill) Kill();
  // The callback may start, rewind or kill tweens: it runs last.
  if (onComplete) {
    auto callback = onComplete;
    callback();
  }
}

void TweenCore::Step(float seconds) {
  if (!playing || killed) return;
  if (backwards) {
    Goto(position - seconds);
    if (position <= 0.f) playing = false;
    return;
  }
  if (delayElapsed < delay) {
    delayElapsed += seconds;
    if (delayElapsed < delay) return;
    // Time left over from the delay moves the tween in the same step: delay 0.5 with 0.4 spent and
    // a step of 0.2 leaves 0.1.
    seconds = delayElapsed - delay;
    delayElapsed = delay;
  }
  if (position + seconds >= Total()) {
    ReachEnd();
    return;
  }
  Goto(position + seconds);
}

void TweenCore::Play() {
  if (killed) return;
  backwards = false;
  // A zero-length tween finishes on its next step, so callbacks set after Play still run.
  playing = !atEnd;
}

void TweenCore::PlayBackwards() {
  if (killed) return;
  backwards = true;
  playing = position > 0.f;
}

void TweenCore::Rewind() {
  if (killed) return;
  atEnd = false;
  delayElapsed = 0.f;
  backwards = false;
  playing = false;
  Goto(0.f);
}

void TweenCore::SmoothRewind() {
  if (killed) return;
  backwards = true;
  playing = position > 0.f;
  if (!playing) {
    atEnd = false;
    Goto(0.f);
  }
}

void TweenCore::Restart() {
  if (killed) return;
  Rewind();
  Play();
}

void TweenCore::Complete() {
  if (killed || loops < 0) return;
  ReachEnd();
}

}  // namespace engine::detail
