#pragma once
// FootSFXPlayerModule: footstep sounds, called by the walk animation at each footfall.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class FootSFXPlayerModule : public engine::Component {
  RUMBLE_TYPE(FootSFXPlayerModule, engine::Component)

 public:
  float fltMinPitch = 1.f;
  float fltMaxPitch = 1.f;
  std::vector<AudioClipHandle> arrClipFootSteps;
  engine::Ref<engine::AudioSource> audioLeftFoot;
  engine::Ref<engine::AudioSource> audioRightFoot;

  void OnLeftFoot();
  void OnRightFoot();

 private:
  // A random clip at a random pitch in [fltMinPitch, fltMaxPitch] on that foot's source.
  void PlayStep(engine::AudioSource* source);
};

}  // namespace Vesk::Module
