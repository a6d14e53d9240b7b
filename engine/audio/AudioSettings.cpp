/*
 * Keeps the volume and mute choices in the settings store and turns them into the gain a sound
 * plays at. Volumes are floats from 0 to 1 outside and whole percents inside, and a setter saves
 * before it tells the device.
 */
#include "engine/audio/AudioSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/data/SettingsStore.h"

namespace engine {

namespace {
constexpr const char* kMusicKey = "Audio_Music";
constexpr const char* kEffectsKey = "Audio_Effects";
constexpr const char* kMuteKey = "Audio_Mute";

float ReadPercent(const char* key) {
  return static_cast<float>(std::clamp(SettingsStore::GetInt(key, 100), 0, 100)) / 100.f;
}

// Rounds to the nearest percent: 0.756 is stored as 76 and reads back as 0.76.
void WritePercent(const char* key, float volume) {
  SettingsStore::SetInt(key, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * 100.f)));
  if (AudioDevice* device = AudioDevice::Find()) device->RefreshSettings();
}
}  // namespace

float AudioSettings::musicVolume() { return ReadPercent(kMusicKey); }
float AudioSettings::effectsVolume() { return ReadPercent(kEffectsKey); }
bool AudioSettings::muted() { return SettingsStore::GetInt(kMuteKey, 0) != 0; }

void AudioSettings::SetMusicVolume(float volume) { WritePercent(kMusicKey, volume); }
void AudioSettings::SetEffectsVolume(float volume) { WritePercent(kEffectsKey, volume); }

void AudioSettings::SetMuted(bool muted) {
  SettingsStore::SetInt(kMuteKey, muted ? 1 : 0);
  if (AudioDevice* device = AudioDevice::Find()) device->RefreshSettings();
}

// Mute is a separate key, so unmuting brings back both volumes unchanged.
float AudioSettings::Gain(bool isMusic) {
  if (muted()) return 0.f;
  return isMusic ? musicVolume() : effectsVolume();
}

}  // namespace engine
