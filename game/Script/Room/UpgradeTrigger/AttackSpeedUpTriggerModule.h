#pragma once
// AttackSpeedUpTriggerModule: the attack speed power-up, one run level of the fighter's attack speed upgrade.
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"

namespace Vesk::Gameplay {

class AttackSpeedUpTriggerModule : public UpgradeLevelTriggerModule {
  RUMBLE_BARE_TYPE(AttackSpeedUpTriggerModule, UpgradeLevelTriggerModule)

 protected:
  AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const override;
};

}  // namespace Vesk::Gameplay
