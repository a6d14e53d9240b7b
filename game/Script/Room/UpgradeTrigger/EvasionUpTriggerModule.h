#pragma once
// EvasionUpTriggerModule: the evasion power-up, one run level of the fighter's evasion upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class EvasionUpTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(EvasionUpTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
