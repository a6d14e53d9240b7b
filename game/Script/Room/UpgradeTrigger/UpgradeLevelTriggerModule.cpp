#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

#include "Script/Character/CharacterController.h"
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "engine/core/EventBus.h"

namespace Vesk::Gameplay {

void UpgradeLevelTriggerModule::TriggerUpgrade() {
  AbstractUpgradeTriggerModule::TriggerUpgrade();
  CharacterController* player = CharacterController::instance.get();
  AbstractUpgradeModule* module = player && player->upgrade ? Module(*player->upgrade) : nullptr;
  if (!module) return;
  module->TriggerLevelUp();
  if (smallIcon) engine::EventBus::Raise(PowerUpLevelShown{smallIcon.get(), module->intCurrentLevel});
}

}  // namespace Vesk::Gameplay
