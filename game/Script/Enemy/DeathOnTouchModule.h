#pragma once
// DeathOnTouchModule: a kill volume (under the floor's edges, in pits). Any character whose own
// collider enters it dies, the player and enemies alike.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class DeathOnTouchModule : public engine::Component {
  RUMBLE_TYPE(DeathOnTouchModule, engine::Component)

 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Vesk::Gameplay
