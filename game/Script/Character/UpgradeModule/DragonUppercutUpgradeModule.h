#pragma once
// DragonUppercutUpgradeModule: raises the dragon uppercut's chance per attack; each run level makes its next try sure.
// A permanent level only adds to the skill's value: it neither makes a try sure nor unlocks a locked skill.
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"

namespace Vesk::Gameplay {

class DragonJumpSkillModule;

class DragonUppercutUpgradeModule : public AbstractUpgradeModule {
  RUMBLE_TYPE(DragonUppercutUpgradeModule, AbstractUpgradeModule)

 public:
  engine::Ref<DragonJumpSkillModule> dragonAttack;

  void TriggerPermanentUpgrade() override;
  void TriggerLevelUp() override;

 protected:
  void LoadPermanentUpgrade() override;

 private:
  void AddToChance(float amount);
};

}  // namespace Vesk::Gameplay
