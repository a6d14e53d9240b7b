#pragma once
// CriticalDamageUpTriggerModule: the critical damage power-up, one run level of the fighter's critical damage upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class CriticalDamageUpTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(CriticalDamageUpTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
