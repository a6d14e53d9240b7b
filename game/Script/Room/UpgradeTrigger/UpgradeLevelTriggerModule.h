#pragma once
// UpgradeLevelTriggerModule: a pickup that gives one run level of one of the fighter's upgrade
// modules and writes the level reached on its HUD icon.
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"

namespace Vesk::Gameplay {

class AbstractUpgradeModule;
class CharacterUpgradeModule;

class UpgradeLevelTriggerModule : public AbstractUpgradeTriggerModule {
  RUMBLE_BARE_TYPE(UpgradeLevelTriggerModule, AbstractUpgradeTriggerModule)

 protected:
  int ApplyPowerUp() override;
  // The module this pickup levels up.
  virtual AbstractUpgradeModule* Module(const CharacterUpgradeModule& upgrade) const = 0;
};

}  // namespace Vesk::Gameplay
