/*
 * Adds the pickup's gems to the game's total, then announces where they dropped; without a game
 * manager it does neither.
 */
#include "Script/Room/UpgradeTrigger/GemGetTriggerModule.h"

#include "Script/Manager/GameManager.h"
#include "engine/core/EventBus.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void GemGetTriggerModule::Bind(engine::Binder<GemGetTriggerModule>& b) {
  b.Field(BIND(intGemGet)).Unit(engine::FieldUnit::Gems).Min(0);
}

int GemGetTriggerModule::ApplyPowerUp() {
  if (!GameManager::instance) return 0;
  GameManager::instance->GetGem(intGemGet);
  // Raised after GetGem, because listeners take these gems as already owned.
  engine::EventBus::Raise(GemsDropped{transform().position(), intGemGet});
  return 0;
}

}  // namespace Vesk::Gameplay
