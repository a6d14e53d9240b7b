#pragma once
// EvasionUpgradeModule: raises the percent chance that a hit misses.
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"

namespace Vesk::Gameplay {

class EvasionUpgradeModule : public StatisticUpgradeModule {
  RUMBLE_BARE_TYPE(EvasionUpgradeModule, StatisticUpgradeModule)

 protected:
  float& Target(CharacterStatusModule& status) const override;
};

}  // namespace Vesk::Gameplay
