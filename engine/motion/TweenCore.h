#pragma once
// TweenCore: one tween's timing and what it writes. Position runs from 0 to duration × loops
// (seconds, delay excluded); the delay is spent first when playing forward from the start.
#include <functional>
#include <limits>

#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"

namespace engine::detail {

struct TweenCore {
  // Settings.
  float duration = 1.f;  // seconds of one loop
  float delay = 0.f;     // seconds
  int loops = 1;         // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool ignoreTimeScale = false;
  bool autoKill = true;
  bool fromAnimation = false;  // set up on an object by a TweenAnimation
  std::string id;

  // What it drives: `apply` writes the value for an eased progress (0 start, 1 end).
  RefBase target;               // the tween stops when this dies
  const Object* key = nullptr;  // the transform (or other object) that Tween::Rewind/Kill match
  std::function<void(float)> apply;
  std::function<void()> onComplete;

  // State.
  float delayElapsed = 0.f;
  float position = 0.f;
  bool playing = false;
  bool backwards = false;
  bool atEnd = false;  // reached the end playing forward (completion already reported)
  bool killed = false;

  float Total() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
  }
  bool TargetAlive() const { return !hasTarget || target.object() != nullptr; }
  bool hasTarget = false;

  void SetTarget(Object* object, const Object* matchKey) {
    target.Reset(object);
    hasTarget = object != nullptr;
    key = matchKey;
  }

  void Step(float seconds);
  void Goto(float newPosition);  // writes the value there
  void Play();
  void PlayBackwards();
  void Pause() { playing = false; }
  void Rewind();
  void SmoothRewind();
  void Restart();
  void Complete();
  void Kill() {
    killed = true;
    playing = false;
  }
  // Progress through the current loop after yoyo, before the ease.
  float LoopProgress(float at) const;

 private:
  void ReachEnd();
};

}  // namespace engine::detail
