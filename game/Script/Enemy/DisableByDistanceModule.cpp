/*
 * Checks the distance to the player each frame and switches the object off beyond the limit; at
 * exactly fltMaxDistance it stays on, and nothing here reactivates it.
 */
#include "Script/Enemy/DisableByDistanceModule.h"

#include "Script/Character/CharacterController.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void DisableByDistanceModule::Bind(engine::Binder<DisableByDistanceModule>& b) {
  b.Field(BIND(fltMaxDistance)).Unit(engine::FieldUnit::WorldUnits).Min(0);
}

void DisableByDistanceModule::Update() {
  CharacterController* player = CharacterController::instance.get();
  if (!player) return;
  if (glm::distance(transform().position(), player->transform().position()) > fltMaxDistance)
    gameObject().SetActive(false);
}

}  // namespace Vesk::Gameplay
