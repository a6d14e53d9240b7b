/*
 * Both contact callbacks end in PlaySFX, which draws a clip and a pitch and plays them on the
 * audio source looked up in Awake. PlaySFX is also bound as a method, and it does nothing when
 * there is no source or no clip.
 */
#include "Script/Module/PlayAudioOnTriggerModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Module {

void PlayAudioOnTriggerModule::Bind(engine::Binder<PlayAudioOnTriggerModule>& b) {
  b.Field(BIND(fltMinPitch)).Min(0);
  b.Field(BIND(fltMaxPitch)).Min(0);
  b.Field(BIND(arrClipSFX));
  b.Method(BIND(PlaySFX));
  b.Check([](const PlayAudioOnTriggerModule& m, std::vector<std::string>& problems) {
    if (m.arrClipSFX.empty()) problems.push_back("arrClipSFX: needs at least one sound");
    if (m.fltMaxPitch < m.fltMinPitch) problems.push_back("fltMaxPitch: below fltMinPitch");
  });
}

void PlayAudioOnTriggerModule::Awake() { audio = GetComponent<engine::AudioSource>(); }

void PlayAudioOnTriggerModule::OnTriggerEnter(engine::Collider&) { PlaySFX(); }
void PlayAudioOnTriggerModule::OnCollisionEnter(const engine::Collision&) { PlaySFX(); }

void PlayAudioOnTriggerModule::PlaySFX() {
  if (!audio || arrClipSFX.empty()) return;
  // The upper bound is the list size itself, so the index relies on Range leaving that end out:
  // three clips give 0, 1 or 2.
  audio->clip = arrClipSFX[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrClipSFX.size())))];
  audio->pitch = engine::Random::Range(fltMinPitch, fltMaxPitch);
  audio->Play();
}

}  // namespace Vesk::Module
