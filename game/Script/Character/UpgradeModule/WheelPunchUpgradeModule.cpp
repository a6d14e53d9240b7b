/*
 * Passes upgrade levels on to the referenced skill's fltChance. The permanent levels arrive as one
 * sum on load, and each trigger adds one fltValuePerLevel. Only a run level sets canBeActivate and
 * resets the count; an empty wheelPunch skips the skill but not the base class steps.
 */
#include "Script/Character/UpgradeModule/WheelPunchUpgradeModule.h"

#include "Script/Character/Skill/WheelPunchSkillModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void WheelPunchUpgradeModule::Bind(engine::Binder<WheelPunchUpgradeModule>& b) {
  b.Field(BIND(wheelPunch));
  b.Check([](const WheelPunchUpgradeModule& m, std::vector<std::string>& problems) {
    if (!m.wheelPunch) problems.push_back("wheelPunch: empty; the upgrade has no skill to improve");
  });
}

void WheelPunchUpgradeModule::AddToChance(float amount) {
  if (wheelPunch) wheelPunch->fltChance += amount;
}

void WheelPunchUpgradeModule::LoadPermanentUpgrade() {
  AbstractUpgradeModule::LoadPermanentUpgrade();
  // With 0.5 per level, permanent level 4 adds 2.
  AddToChance(fltValuePerLevel * static_cast<float>(intPermanentLevel));
}

void WheelPunchUpgradeModule::TriggerPermanentUpgrade() {
  AddToChance(fltValuePerLevel);
  AbstractUpgradeModule::TriggerPermanentUpgrade();
}

void WheelPunchUpgradeModule::TriggerLevelUp() {
  if (wheelPunch) {
    wheelPunch->canBeActivate = true;
    wheelPunch->ResetCount();
  }
  AddToChance(fltValuePerLevel);
  AbstractUpgradeModule::TriggerLevelUp();
}

}  // namespace Vesk::Gameplay
