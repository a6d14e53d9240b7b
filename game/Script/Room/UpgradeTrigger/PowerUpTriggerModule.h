#pragma once
// PowerUpTriggerModule: the power power-up, one run level of the fighter's power upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class PowerUpTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(PowerUpTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
