/*
 * Triggers death on a character entering the volume; the status is looked up on the collider's own
 * object, not on its parents.
 */
#include "Script/Enemy/DeathOnTouchModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Vesk::Gameplay {

void DeathOnTouchModule::Bind(engine::Binder<DeathOnTouchModule>&) {}

void DeathOnTouchModule::OnTriggerEnter(engine::Collider& other) {
  if (auto* status = other.gameObject().GetComponent<CharacterStatusModule>()) status->TriggerDeath();
}

}  // namespace Vesk::Gameplay
