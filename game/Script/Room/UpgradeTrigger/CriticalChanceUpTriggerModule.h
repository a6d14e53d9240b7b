#pragma once
// CriticalChanceUpTriggerModule: the critical chance power-up, one run level of the fighter's critical chance upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class CriticalChanceUpTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(CriticalChanceUpTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
