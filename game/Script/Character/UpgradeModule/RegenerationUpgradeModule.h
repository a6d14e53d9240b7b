#pragma once
// RegenerationUpgradeModule: raises the health restored each second.
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"

namespace Vesk::Gameplay {

class RegenerationUpgradeModule : public StatisticUpgradeModule {
  RUMBLE_BARE_TYPE(RegenerationUpgradeModule, StatisticUpgradeModule)

 protected:
  float& Target(CharacterStatusModule& status) const override;
};

}  // namespace Vesk::Gameplay
