#include "engine/motion/HitStop.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

HitStop& HitStop::Get() { return Runtime::Current().GetSystem<HitStop>(); }

void HitStop::Freeze(int frames) {
  if (frames <= 0) return;
  if (!frozen_) {
    savedScale_ = Time::timeScale();
    frozen_ = true;
    countsThisFrame_ = false;  // this frame's time has already been handed out
  }
  // The frame asking has run at its own scale; the count starts with the next one.
  framesLeft_ = std::max(framesLeft_, frames + (countsThisFrame_ ? 1 : 0));
  Time::SetTimeScale(0.f);
}

void HitStop::BeginFrame() {
  // The runtime worked this frame's delta out before the systems' first call, at scale 0.
  countsThisFrame_ = frozen_;
}

void HitStop::EndFrame() {
  if (!frozen_ || !countsThisFrame_) return;
  countsThisFrame_ = false;  // a freeze asked between frames starts with the next one
  if (--framesLeft_ <= 0) Release();
}

// A level left in the middle of a freeze must not open the next one with a stopped clock.
void HitStop::OnSceneUnloading(Scene&) {
  if (frozen_) Release();
}

void HitStop::Release() {
  frozen_ = false;
  framesLeft_ = 0;
  countsThisFrame_ = false;
  Time::SetTimeScale(savedScale_);
}

}  // namespace engine
