#pragma once
// TornadoPunchUpgradeModule: raises seconds taken off the tornado punch's cool-down; a run level unlocks it with its
// cool-down over. A permanent level only adds to the skill's value: it neither makes a try sure nor unlocks a locked
// skill.
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"

namespace Vesk::Gameplay {

class TornadoPunchSkillModule;

class TornadoPunchUpgradeModule : public AbstractUpgradeModule {
  RUMBLE_TYPE(TornadoPunchUpgradeModule, AbstractUpgradeModule)

 public:
  engine::Ref<TornadoPunchSkillModule> tornadoAttack;

  void TriggerPermanentUpgrade() override;
  void TriggerLevelUp() override;

 protected:
  void LoadPermanentUpgrade() override;

 private:
  void AddToChance(float amount);
};

}  // namespace Vesk::Gameplay
