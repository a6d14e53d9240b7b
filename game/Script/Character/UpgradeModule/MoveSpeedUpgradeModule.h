/*
 * Supplies only the choice of statistic; counting, saving and adding the levels are inherited from
 * StatisticUpgradeModule and its base.
 */
#pragma once
// MoveSpeedUpgradeModule: raises the walking speed.
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"

namespace Vesk::Gameplay {

class MoveSpeedUpgradeModule : public StatisticUpgradeModule {
  RUMBLE_BARE_TYPE(MoveSpeedUpgradeModule, StatisticUpgradeModule)

 protected:
  float& Target(CharacterStatusModule& status) const override;
};

}  // namespace Vesk::Gameplay
