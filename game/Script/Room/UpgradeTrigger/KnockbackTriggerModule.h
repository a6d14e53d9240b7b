#pragma once
// KnockbackTriggerModule: the knock-back power-up, one run level of the fighter's knock-back upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class KnockbackTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(KnockbackTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
