#pragma once
// HealTriggerModule: restores health, never above the maximum; its icon shows no level.
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"

namespace Vesk::Gameplay {

class HealTriggerModule : public AbstractUpgradeTriggerModule {
  RUMBLE_TYPE(HealTriggerModule, AbstractUpgradeTriggerModule)

 public:
  int intHealValue = 0;  // health points restored

 protected:
  int ApplyPowerUp() override;
};

}  // namespace Vesk::Gameplay
