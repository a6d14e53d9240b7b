/*
 * Works out playback by arithmetic alone: a slot stores an offset and the time it was valid, and
 * Position adds the time since then multiplied by pitch. Whatever changes that rate, a new pitch
 * or a pause, must call Rebase first.
 */
#include "NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A negative pitch counts as 0, so the sound stands still.
double Rate(float pitch) { return std::max(0.0, static_cast<double>(pitch)); }
}  // namespace

double NullAudioBackend::Position(const Slot& s) const {
  if (s.paused || allPaused_) return s.offset;
  // With offset 1, stamp 10, pitch 1.5 and the clock at 12, the position is 4 seconds.
  return s.offset + (now_ - s.stamp) * s.pitch;
}

// Folds the time played so far into the offset, so that a change of pitch or pause counts from now.
void NullAudioBackend::Rebase(Slot& s) const {
  s.offset = Position(s);
  s.stamp = now_;
}

void NullAudioBackend::Start(int slot, const AudioClipRef& clip, const VoiceParams& params) {
  Slot& s = slots_[Index(slot)];
  s = Slot{};
  s.active = true;
  s.loop = params.loop;
  s.length = clip->length();
  s.pitch = Rate(params.pitch);
  s.stamp = now_;
}

void NullAudioBackend::Update(int slot, const VoiceParams& params) {
  Slot& s = slots_[Index(slot)];
  if (Rate(params.pitch) != s.pitch) {
    Rebase(s);
    s.pitch = Rate(params.pitch);
  }
  s.loop = params.loop;
}

void NullAudioBackend::SetPaused(int slot, bool paused) {
  Slot& s = slots_[Index(slot)];
  // Done before the flag flips: on resuming, the offset stays and the stamp moves to now, so the
  // paused time is not counted.
  Rebase(s);
  s.paused = paused;
}

bool NullAudioBackend::IsActive(int slot) const {
  const Slot& s = slots_[Index(slot)];
  // A looping slot stays active until stopped.
  return s.active && (s.loop || Position(s) < s.length);
}

float NullAudioBackend::Offset(int slot) const {
  const Slot& s = slots_[Index(slot)];
  if (!s.active || s.length <= 0.0) return 0.f;
  const double p = Position(s);
  // Seven seconds into a 3-second clip reads as 1 when looping and as 3 when not.
  return static_cast<float>(s.loop ? std::fmod(p, s.length) : std::min(p, s.length));
}

void NullAudioBackend::SetOffset(int slot, float seconds) {
  Slot& s = slots_[Index(slot)];
  s.offset = std::clamp(static_cast<double>(seconds), 0.0, s.length);
  s.stamp = now_;
}

void NullAudioBackend::SetAllPaused(bool paused) {
  if (paused == allPaused_) return;
  for (Slot& s : slots_) Rebase(s);
  allPaused_ = paused;
}

}  // namespace engine
