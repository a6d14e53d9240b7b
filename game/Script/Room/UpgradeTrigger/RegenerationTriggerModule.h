#pragma once
// RegenerationTriggerModule: the regeneration power-up, one run level of the fighter's regeneration upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class RegenerationTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(RegenerationTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
