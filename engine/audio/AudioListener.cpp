/*
 * Enters itself in the audio device's listener list while enabled; disabling uses Find, which may
 * give null, so removal is skipped without a device.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void AudioListener::Bind(Binder<AudioListener>&) {}

void AudioListener::OnEnable() { AudioDevice::Get().SetListener(this); }

void AudioListener::OnDisable() {
  if (AudioDevice* device = AudioDevice::Find()) device->RemoveListener(*this);
}

}  // namespace engine
