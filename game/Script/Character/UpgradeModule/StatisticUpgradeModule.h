#pragma once
// StatisticUpgradeModule: an upgrade whose target is one statistic of the player's live status.
// Each level, run or permanent, adds fltValuePerLevel to it; nothing is clamped here.
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"

namespace Vesk::Gameplay {

class StatisticUpgradeModule : public AbstractUpgradeModule {
  RUMBLE_BARE_TYPE(StatisticUpgradeModule, AbstractUpgradeModule)

 public:
  void TriggerPermanentUpgrade() override;
  void TriggerLevelUp() override;

 protected:
  void LoadPermanentUpgrade() override;
  // The statistic this module raises.
  virtual float& Target(CharacterStatusModule& status) const = 0;
  void AddToTarget(float amount);
};

}  // namespace Vesk::Gameplay
