#pragma once
// MoveSpeedUpTriggerModule: the move speed power-up, one run level of the fighter's move speed upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class MoveSpeedUpTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(MoveSpeedUpTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
