/*
 * Carries upgrade levels over to the referenced skill's fltChance, as one sum on load and one
 * fltValuePerLevel per trigger. A run level also unlocks the skill and resets its count, which a
 * permanent level does not. With tornadoAttack empty, just the base class steps run.
 */
#include "Script/Character/UpgradeModule/TornadoPunchUpgradeModule.h"

#include "Script/Character/Skill/TornadoPunchSkillModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void TornadoPunchUpgradeModule::Bind(engine::Binder<TornadoPunchUpgradeModule>& b) {
  b.Field(BIND(tornadoAttack));
  b.Check([](const TornadoPunchUpgradeModule& m, std::vector<std::string>& problems) {
    if (!m.tornadoAttack) problems.push_back("tornadoAttack: empty; the upgrade has no skill to improve");
  });
}

void TornadoPunchUpgradeModule::AddToChance(float amount) {
  if (tornadoAttack) tornadoAttack->fltChance += amount;
}

void TornadoPunchUpgradeModule::LoadPermanentUpgrade() {
  AbstractUpgradeModule::LoadPermanentUpgrade();
  AddToChance(fltValuePerLevel * static_cast<float>(intPermanentLevel));
}

void TornadoPunchUpgradeModule::TriggerPermanentUpgrade() {
  AddToChance(fltValuePerLevel);
  AbstractUpgradeModule::TriggerPermanentUpgrade();
}

void TornadoPunchUpgradeModule::TriggerLevelUp() {
  if (tornadoAttack) {
    tornadoAttack->canBeActivate = true;
    // ResetCount runs before the raise, so it still finds the old fltChance.
    tornadoAttack->ResetCount();
  }
  AddToChance(fltValuePerLevel);
  AbstractUpgradeModule::TriggerLevelUp();
}

}  // namespace Vesk::Gameplay
