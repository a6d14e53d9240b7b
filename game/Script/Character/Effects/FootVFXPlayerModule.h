#pragma once
// FootVFXPlayerModule: footstep dust, called by the walk animation at each footfall, and the
// landing of a leap (OnLand), handed to the character's hit juice for its squash and dust.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class FootVFXPlayerModule : public engine::Component {
  RUMBLE_TYPE(FootVFXPlayerModule, engine::Component)

 public:
  engine::Ref<engine::ParticleSystem> vfxFootLeft;
  engine::Ref<engine::ParticleSystem> vfxFootRight;

  void OnLeftFoot();
  void OnRightFoot();
  void OnLand();
};

}  // namespace Vesk::Module
