#pragma once
// AudioSource: plays clips from an object. Play starts `clip` from its beginning (restarting it if
// it was playing); PlayOneShot plays another clip on top, overlapping whatever else the source
// plays. Stop ends everything the source plays. Volume, pitch and position are re-read every frame.
// A source that is disabled or whose object is inactive plays nothing.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class AudioDevice;

class AudioSource : public Component {
  RUMBLE_TYPE(AudioSource, Component)

 public:
  static constexpr int kMaxOneShots = 8;  // a ninth one-shot replaces the oldest

  AudioClipRef clip;
  float volume = 1.f;  // 0..1
  float pitch = 1.f;   // playback rate: 2 plays twice as fast, an octave up
  bool loop = false;
  bool playOnAwake = true;
  float spatialBlend = 0.f;  // 0: heard the same everywhere, 1: placed at the object in 3D
  float minDistance = 1.f;   // world units within which a 3D sound is at full volume
  float maxDistance = 50.f;  // world units beyond which it fades no further
  bool mute = false;
  bool isMusic = false;  // follows the music volume instead of the effects volume

  void Play();
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.f);
  void Stop();
  void Pause();
  void UnPause();

  // True while the main clip or a one-shot is audible (not paused). On the null device this
  // follows game time exactly: a 1 s clip at pitch 2 plays for 0.5 s.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  float time() const;  // seconds into the main clip
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioDevice* Device() const;
  VoiceId main_;
  std::array<VoiceId, kMaxOneShots> shots_{};
  int nextShot_ = 0;
  bool paused_ = false;
};

}  // namespace engine
