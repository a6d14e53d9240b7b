#pragma once
// DoubleAttackUpgradeModule: raises the double attack's chance per attack; each run level makes its next try sure. A
// permanent level only adds to the skill's value: it neither makes a try sure nor unlocks a locked skill.
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"

namespace Vesk::Gameplay {

class DoubleAttackSkillModule;

class DoubleAttackUpgradeModule : public AbstractUpgradeModule {
  RUMBLE_TYPE(DoubleAttackUpgradeModule, AbstractUpgradeModule)

 public:
  engine::Ref<DoubleAttackSkillModule> doubleAttack;

  void TriggerPermanentUpgrade() override;
  void TriggerLevelUp() override;

 protected:
  void LoadPermanentUpgrade() override;

 private:
  void AddToChance(float amount);
};

}  // namespace Vesk::Gameplay
