#pragma once
// DeathOnTouchModule: a kill volume (under the floor's edges, in pits). Any character whose own
// collider enters it dies, the player and enemies alike, unless its damage intake is invincible
// (a fighter just revived): one spared that way dies if it is still inside once that ends.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class DeathOnTouchModule : public engine::Component {
  RUMBLE_BARE_TYPE(DeathOnTouchModule, engine::Component)

 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void FixedUpdate() override;

 private:
  std::vector<engine::Ref<CharacterStatusModule>> spared_;  // inside, invincible when they came in
};

}  // namespace Vesk::Gameplay
