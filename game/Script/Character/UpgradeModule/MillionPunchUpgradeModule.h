#pragma once
// MillionPunchUpgradeModule: raises punches taken off the million punch's count; a run level unlocks it and restarts
// its count. A permanent level only adds to the skill's value: it neither makes a try sure nor unlocks a locked skill.
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"

namespace Vesk::Gameplay {

class MillionPunchSkillModule;

class MillionPunchUpgradeModule : public AbstractUpgradeModule {
  RUMBLE_TYPE(MillionPunchUpgradeModule, AbstractUpgradeModule)

 public:
  engine::Ref<MillionPunchSkillModule> millionPunch;

  void TriggerPermanentUpgrade() override;
  void TriggerLevelUp() override;

 protected:
  void LoadPermanentUpgrade() override;

 private:
  void AddToChance(float amount);
};

}  // namespace Vesk::Gameplay
