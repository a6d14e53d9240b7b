#pragma once
// DoubleAttackTriggerModule: the double attack power-up, one run level of the fighter's double attack upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class DoubleAttackTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(DoubleAttackTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
