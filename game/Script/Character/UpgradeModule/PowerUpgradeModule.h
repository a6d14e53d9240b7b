#pragma once
// PowerUpgradeModule: raises the power of each hit.
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"

namespace Vesk::Gameplay {

class PowerUpgradeModule : public StatisticUpgradeModule {
  RUMBLE_BARE_TYPE(PowerUpgradeModule, StatisticUpgradeModule)

 protected:
  float& Target(CharacterStatusModule& status) const override;
};

}  // namespace Vesk::Gameplay
