/*
 * Adds each level's value to the statistic chosen by Target, then leaves counting, saving and
 * visuals to the base class.
 */
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"

namespace Vesk::Gameplay {

void StatisticUpgradeModule::AddToTarget(float amount) {
  if (CharacterStatusModule* status = PlayerStatus()) Target(*status) += amount;
}

void StatisticUpgradeModule::LoadPermanentUpgrade() {
  // The base call must come first, as it reads the level multiplied below: 4 levels of 0.5 add 2.
  AbstractUpgradeModule::LoadPermanentUpgrade();
  AddToTarget(fltValuePerLevel * static_cast<float>(intPermanentLevel));
}

void StatisticUpgradeModule::TriggerPermanentUpgrade() {
  AddToTarget(fltValuePerLevel);
  AbstractUpgradeModule::TriggerPermanentUpgrade();
}

void StatisticUpgradeModule::TriggerLevelUp() {
  AddToTarget(fltValuePerLevel);
  AbstractUpgradeModule::TriggerLevelUp();
}

}  // namespace Vesk::Gameplay
