/*
 * Turns a focus change into a pause or resume of the runtime and of the audio device, if there is
 * one.
 */
#include "FocusResponse.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Runtime.h"

namespace engine {

void FocusResponse::Apply(Runtime& runtime, bool gained) {
  runtime.SendApplicationPause(!gained);
  if (AudioDevice* audio = AudioDevice::Find()) gained ? audio->ResumeAll() : audio->PauseAll();
}

}  // namespace engine
