#pragma once
// TornadoPunchTriggerModule: the tornado punch power-up, one run level of the fighter's tornado punch upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class TornadoPunchTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(TornadoPunchTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
