#pragma once
// GemGetTriggerModule: a gem gift; its icon shows no level.
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"

namespace Vesk::Gameplay {

class GemGetTriggerModule : public AbstractUpgradeTriggerModule {
  RUMBLE_TYPE(GemGetTriggerModule, AbstractUpgradeTriggerModule)

 public:
  int intGemGet = 0;  // gems given

 protected:
  int ApplyPowerUp() override;
};

}  // namespace Vesk::Gameplay
