#pragma once
// KnockbackUpgradeModule: raises the push given to the targets of hits.
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"

namespace Vesk::Gameplay {

class KnockbackUpgradeModule : public StatisticUpgradeModule {
  RUMBLE_BARE_TYPE(KnockbackUpgradeModule, StatisticUpgradeModule)

 protected:
  float& Target(CharacterStatusModule& status) const override;
};

}  // namespace Vesk::Gameplay
