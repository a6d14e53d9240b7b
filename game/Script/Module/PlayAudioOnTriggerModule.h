#pragma once
// PlayAudioOnTriggerModule: plays one of its sounds at a random pitch on every contact; a sound
// still playing is cut off and restarted, so quick contacts never layer.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class PlayAudioOnTriggerModule : public engine::Component {
  RUMBLE_TYPE(PlayAudioOnTriggerModule, engine::Component)

 public:
  float fltMinPitch = 0.f;
  float fltMaxPitch = 0.f;
  std::vector<AudioClipHandle> arrClipSFX;
  engine::Ref<engine::AudioSource> audio;  // the source on the same object

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void PlaySFX();
};

}  // namespace Vesk::Module
