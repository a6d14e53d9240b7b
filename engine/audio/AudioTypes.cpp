#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
  using S = AudioSource;
  registry.Component<S>("AudioSource")
      .Field("clip", &S::clip)
      .Field("volume", &S::volume)
      .Field("pitch", &S::pitch)
      .Field("loop", &S::loop)
      .Field("playOnAwake", &S::playOnAwake)
      .Field("spatialBlend", &S::spatialBlend)
      .Field("minDistance", &S::minDistance)
      .Field("maxDistance", &S::maxDistance)
      .Field("mute", &S::mute)
      .Field("isMusic", &S::isMusic)
      .Method("Play", &S::Play)
      .Method("Stop", &S::Stop)
      .Method("Pause", &S::Pause)
      .Method("UnPause", &S::UnPause);
  registry.Component<AudioListener>("AudioListener");
}

}  // namespace engine
