#pragma once
// CriticalDamageUpgradeModule: raises the extra damage of a critical hit.
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"

namespace Vesk::Gameplay {

class CriticalDamageUpgradeModule : public StatisticUpgradeModule {
  RUMBLE_BARE_TYPE(CriticalDamageUpgradeModule, StatisticUpgradeModule)

 protected:
  float& Target(CharacterStatusModule& status) const override;
};

}  // namespace Vesk::Gameplay
