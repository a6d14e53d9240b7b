#pragma once
// WheelPunchTriggerModule: the wheel punch power-up, one run level of the fighter's wheel punch upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class WheelPunchTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(WheelPunchTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
