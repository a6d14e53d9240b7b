#pragma once
// DisableByDistanceModule: switches its object off once it is farther than fltMaxDistance from
// the player; a pooled projectile that strays off returns to its pool that way.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class DisableByDistanceModule : public engine::Component {
  RUMBLE_TYPE(DisableByDistanceModule, engine::Component)

 public:
  float fltMaxDistance = 100.f;

  void Update() override;
};

}  // namespace Vesk::Gameplay
