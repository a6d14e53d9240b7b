#pragma once
// RunDustModule: puffs of dust at a character's feet while it runs over the ground, one puff every
// fltStride world units covered, so any walker raises dust without footfall events in its
// animation. A body moving up or down fast (a leap, a fall) is in the air and raises none.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class RunDustModule : public engine::Component {
  RUMBLE_TYPE(RunDustModule, engine::Component)

 public:
  engine::Ref<engine::ParticleSystem> vfxDust;
  float fltStride = 1.4f;    // world units between puffs
  float fltMinSpeed = 1.5f;  // world units per second: slower is standing, not running
  float fltMaxClimb = 1.f;   // world units per second up or down: faster is in the air

  void Start() override;
  void Update() override;

  float travelled() const { return travelled_; }

 private:
  engine::Vec3 last_{0.f};
  float travelled_ = 0.f;
};

}  // namespace Vesk::Module
