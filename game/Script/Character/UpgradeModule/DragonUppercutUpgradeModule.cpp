/*
 * Turns upgrade levels into a higher fltChance on the referenced skill. Loading applies the
 * permanent levels as one sum, while each trigger adds a single fltValuePerLevel. With
 * dragonAttack empty the skill stays out of it, but the base class steps still run.
 */
#include "Script/Character/UpgradeModule/DragonUppercutUpgradeModule.h"

#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void DragonUppercutUpgradeModule::Bind(engine::Binder<DragonUppercutUpgradeModule>& b) {
  b.Field(BIND(dragonAttack));
  b.Check([](const DragonUppercutUpgradeModule& m, std::vector<std::string>& problems) {
    if (!m.dragonAttack) problems.push_back("dragonAttack: empty; the upgrade has no skill to improve");
  });
}

void DragonUppercutUpgradeModule::AddToChance(float amount) {
  if (dragonAttack) dragonAttack->fltChance += amount;
}

void DragonUppercutUpgradeModule::LoadPermanentUpgrade() {
  AbstractUpgradeModule::LoadPermanentUpgrade();
  // At 2 per level, permanent level 3 adds 6 in one go.
  AddToChance(fltValuePerLevel * static_cast<float>(intPermanentLevel));
}

void DragonUppercutUpgradeModule::TriggerPermanentUpgrade() {
  AddToChance(fltValuePerLevel);
  AbstractUpgradeModule::TriggerPermanentUpgrade();
}

void DragonUppercutUpgradeModule::TriggerLevelUp() {
  if (dragonAttack) dragonAttack->UpgradeSkill();
  AddToChance(fltValuePerLevel);
  AbstractUpgradeModule::TriggerLevelUp();
}

}  // namespace Vesk::Gameplay
