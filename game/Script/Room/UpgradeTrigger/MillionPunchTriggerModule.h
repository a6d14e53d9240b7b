#pragma once
// MillionPunchTriggerModule: the million punch power-up, one run level of the fighter's million punch upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class MillionPunchTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(MillionPunchTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
