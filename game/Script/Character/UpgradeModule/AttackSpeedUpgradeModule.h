#pragma once
// AttackSpeedUpgradeModule: raises the seconds between attacks (a negative step makes attacks faster).
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"

namespace Vesk::Gameplay {

class AttackSpeedUpgradeModule : public StatisticUpgradeModule {
  RUMBLE_BARE_TYPE(AttackSpeedUpgradeModule, StatisticUpgradeModule)

 protected:
  float& Target(CharacterStatusModule& status) const override;
};

}  // namespace Vesk::Gameplay
