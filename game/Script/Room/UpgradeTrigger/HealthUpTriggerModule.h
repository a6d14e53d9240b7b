#pragma once
// HealthUpTriggerModule: the health power-up, one run level of the fighter's health upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class HealthUpTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(HealthUpTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
