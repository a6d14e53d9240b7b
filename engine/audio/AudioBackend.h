#pragma once
// AudioBackend: what the audio device asks of a sound output. The device owns the voice
// bookkeeping (handles, owners, stealing); a backend only plays numbered slots.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

struct VoiceParams {
  float gain = 1.f;
  float pitch = 1.f;  // playback rate
  bool loop = false;
  bool spatial = false;  // false: heard the same everywhere
  Vec3 position{0.f};    // relative to the listener, in the listener's axes (+Z ahead), world units
  float minDistance = 1.f;
  float maxDistance = 50.f;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual bool isNull() const { return false; }
  virtual int capacity() const = 0;

  virtual void Start(int slot, const AudioClipRef& clip, const VoiceParams& params) = 0;
  virtual void Update(int slot, const VoiceParams& params) = 0;
  virtual void Stop(int slot) = 0;
  virtual void SetPaused(int slot, bool paused) = 0;
  // True until the slot's sound has ended or was stopped; a paused sound has not ended.
  virtual bool IsActive(int slot) const = 0;
  virtual float Offset(int slot) const = 0;  // seconds into the clip
  virtual void SetOffset(int slot, float seconds) = 0;
  virtual void SetAllPaused(bool paused) = 0;
  // The game clock moved by `seconds` (the null backend keeps time with it).
  virtual void Advance(double) {}
};

}  // namespace engine
