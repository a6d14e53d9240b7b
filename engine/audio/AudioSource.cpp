/*
 * Plays one main clip and a small set of overlapping one-shots for a game object. It holds only
 * voice ids; the voices live in AudioDevice, which ignores ids that have gone stale. The device
 * rereads this source's volume, pitch and place each frame, so changing those fields affects
 * sounds already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void AudioSource::Bind(Binder<AudioSource>& b) {
  using enum FieldUnit;
  b.Field(BIND(clip));
  b.Field(BIND(volume)).Range(0, 1);
  b.Field(BIND(pitch)).Unit(Multiplier).Min(0);
  b.Field(BIND(loop));
  b.Field(BIND(playOnAwake));
  b.Field(BIND(spatialBlend)).Range(0, 1);
  b.Field(BIND(minDistance)).Unit(WorldUnits).Min(0);
  b.Field(BIND(maxDistance)).Unit(WorldUnits).Min(0);
  b.Field(BIND(mute));
  b.Field(BIND(isMusic));
  b.Method(BIND(Play));
  b.Method(BIND(Stop));
  b.Method(BIND(Pause));
  b.Method(BIND(UnPause));
}

AudioDevice* AudioSource::Device() const { return AudioDevice::Find(); }

void AudioSource::OnEnable() {
  AudioDevice::Get();  // opens the device before the first sound
  if (playOnAwake && clip) Play();
}

// Ends the one-shots too; enabling again starts from the beginning, and only with playOnAwake.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  AudioDevice* device = Device();
  if (!device || !isActiveAndEnabled()) return;
  // The old voice is stopped first, so a replay restarts the clip instead of overlapping it. With
  // no clip set, Start returns an empty id and the source just falls silent.
  device->Stop(main_);
  main_ = device->Start(*this, clip, 1.f, false);
  paused_ = false;
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  AudioDevice* device = Device();
  if (!device || !isActiveAndEnabled() || !oneShot) return;
  // A free slot if there is one; otherwise the oldest one-shot makes room.
  int slot = nextShot_;
  for (int i = 0; i < kMaxOneShots; ++i)
    if (!device->IsPlaying(shots_[static_cast<std::size_t>(i)])) {
      slot = i;
      break;
    }
  VoiceId& shot = shots_[static_cast<std::size_t>(slot)];
  device->Stop(shot);
  shot = device->Start(*this, oneShot, volumeScale, true);
  // Points just past the slot used, wrapping to 0 after the last, so with all slots busy further
  // shots replace them in turn.
  nextShot_ = (slot + 1) % kMaxOneShots;
}

void AudioSource::Stop() {
  paused_ = false;
  AudioDevice* device = Device();
  if (!device) return;
  device->Stop(main_);
  main_ = {};
  for (VoiceId& shot : shots_) {
    device->Stop(shot);
    shot = {};
  }
}

void AudioSource::Pause() {
  AudioDevice* device = Device();
  if (!device) return;
  paused_ = true;
  device->SetPaused(main_, true);
  // Ids of ended or unused shots are simply ignored by the device.
  for (VoiceId shot : shots_) device->SetPaused(shot, true);
}

void AudioSource::UnPause() {
  AudioDevice* device = Device();
  if (!device) return;
  paused_ = false;
  device->SetPaused(main_, false);
  for (VoiceId shot : shots_) device->SetPaused(shot, false);
}

// True while the main clip or a one-shot is running; paused voices do not count.
bool AudioSource::isPlaying() const {
  const AudioDevice* device = Device();
  if (!device) return false;
  if (device->IsPlaying(main_)) return true;
  for (VoiceId shot : shots_)
    if (device->IsPlaying(shot)) return true;
  return false;
}

float AudioSource::time() const {
  const AudioDevice* device = Device();
  // Follows the main clip only, and is 0 once its voice is released.
  return device ? device->Offset(main_) : 0.f;
}

void AudioSource::SetTime(float seconds) {
  if (AudioDevice* device = Device()) device->SetOffset(main_, seconds);
}

}  // namespace engine
