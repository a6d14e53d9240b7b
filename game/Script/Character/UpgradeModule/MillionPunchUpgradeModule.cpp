/*
 * Feeds upgrade levels into the referenced skill's fltChance, as one sum on load and one
 * fltValuePerLevel per trigger. Only a run level touches canBeActivate and the count. With
 * millionPunch empty the skill is skipped, and the base class steps still run.
 */
#include "Script/Character/UpgradeModule/MillionPunchUpgradeModule.h"

#include "Script/Character/Skill/MillionPunchSkillModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void MillionPunchUpgradeModule::Bind(engine::Binder<MillionPunchUpgradeModule>& b) {
  b.Field(BIND(millionPunch));
  b.Check([](const MillionPunchUpgradeModule& m, std::vector<std::string>& problems) {
    if (!m.millionPunch) problems.push_back("millionPunch: empty; the upgrade has no skill to improve");
  });
}

void MillionPunchUpgradeModule::AddToChance(float amount) {
  if (millionPunch) millionPunch->fltChance += amount;
}

void MillionPunchUpgradeModule::LoadPermanentUpgrade() {
  AbstractUpgradeModule::LoadPermanentUpgrade();
  AddToChance(fltValuePerLevel * static_cast<float>(intPermanentLevel));
}

void MillionPunchUpgradeModule::TriggerPermanentUpgrade() {
  AddToChance(fltValuePerLevel);
  AbstractUpgradeModule::TriggerPermanentUpgrade();
}

void MillionPunchUpgradeModule::TriggerLevelUp() {
  if (millionPunch) millionPunch->canBeActivate = true;
  AddToChance(fltValuePerLevel);
  // The reset follows the raise, so ResetCount runs with the new fltChance in place.
  if (millionPunch) millionPunch->ResetCount();
  AbstractUpgradeModule::TriggerLevelUp();
}

}  // namespace Vesk::Gameplay
