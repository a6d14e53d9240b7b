#pragma once
// PlayParticleOnTriggerModule: a trigger contact plays the fixed effect; a physics collision
// takes a hit effect from the pool and plays it at the first contact point. The hit effect goes
// back to its pool when its particle effect switches its object off.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {
class PoolerContainer;
}

namespace Vesk::Gameplay {

class PlayParticleOnTriggerModule : public engine::Component {
  RUMBLE_TYPE(PlayParticleOnTriggerModule, engine::Component)

 public:
  engine::Ref<Module::PoolerContainer> poolHitVFX;
  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::ParticleSystem> vfxFlag;  // the hit effect taken last

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Vesk::Gameplay
