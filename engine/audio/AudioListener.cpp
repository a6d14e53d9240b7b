/*
 * Registers the enabled listener with the audio device, and unregisters it if a device exists.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

void AudioListener::OnEnable() { AudioDevice::Get().SetListener(this); }

void AudioListener::OnDisable() {
  if (AudioDevice* device = AudioDevice::Find()) device->RemoveListener(*this);
}

}  // namespace engine
