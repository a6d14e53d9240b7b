#pragma once
// GemGetTriggerModule: a gem gift; its icon shows no level.
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"

namespace Vesk::Gameplay {

// Gems just added to the owned total, dropped at `position` (world): the HUD flies them to its
// counter, which counts them in as they arrive.
struct GemsDropped {
  engine::Vec3 position{0.f};
  int gems = 0;
};

class GemGetTriggerModule : public AbstractUpgradeTriggerModule {
  RUMBLE_TYPE(GemGetTriggerModule, AbstractUpgradeTriggerModule)

 public:
  int intGemGet = 0;  // gems given

 protected:
  int ApplyPowerUp() override;
};

}  // namespace Vesk::Gameplay
