#pragma once
// DragonUppercutTriggerModule: the dragon uppercut power-up, one run level of the fighter's dragon uppercut upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class DragonUppercutTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(DragonUppercutTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
