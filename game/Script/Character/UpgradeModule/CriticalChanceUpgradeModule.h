#pragma once
// CriticalChanceUpgradeModule: raises the percent chance of a critical hit.
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"

namespace Vesk::Gameplay {

class CriticalChanceUpgradeModule : public StatisticUpgradeModule {
  RUMBLE_BARE_TYPE(CriticalChanceUpgradeModule, StatisticUpgradeModule)

 protected:
  float& Target(CharacterStatusModule& status) const override;
};

}  // namespace Vesk::Gameplay
