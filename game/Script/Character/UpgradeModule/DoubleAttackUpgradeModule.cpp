/*
 * Turns levels of either kind into a higher fltChance on the linked skill, leaving counting,
 * saving and visuals to the base. Without a linked skill the levels still count.
 */
#include "Script/Character/UpgradeModule/DoubleAttackUpgradeModule.h"

#include "Script/Character/Skill/DoubleAttackSkillModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void DoubleAttackUpgradeModule::Bind(engine::Binder<DoubleAttackUpgradeModule>& b) {
  b.Field(BIND(doubleAttack));
  b.Check([](const DoubleAttackUpgradeModule& m, std::vector<std::string>& problems) {
    if (!m.doubleAttack) problems.push_back("doubleAttack: empty; the upgrade has no skill to improve");
  });
}

void DoubleAttackUpgradeModule::AddToChance(float amount) {
  if (doubleAttack) doubleAttack->fltChance += amount;
}

void DoubleAttackUpgradeModule::LoadPermanentUpgrade() {
  AbstractUpgradeModule::LoadPermanentUpgrade();
  // The base call must come first, as it reads the level: level 3 at 5 per level adds 15. This
  // adds rather than sets, so loading twice would count twice.
  AddToChance(fltValuePerLevel * static_cast<float>(intPermanentLevel));
}

void DoubleAttackUpgradeModule::TriggerPermanentUpgrade() {
  // One step is enough, since loading already added the earlier levels.
  AddToChance(fltValuePerLevel);
  AbstractUpgradeModule::TriggerPermanentUpgrade();
}

void DoubleAttackUpgradeModule::TriggerLevelUp() {
  if (doubleAttack) doubleAttack->UpgradeSkill();
  AddToChance(fltValuePerLevel);
  AbstractUpgradeModule::TriggerLevelUp();
}

}  // namespace Vesk::Gameplay
