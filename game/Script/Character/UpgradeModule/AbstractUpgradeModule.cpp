/*
 * Keeps two level counts and lets subclasses hook in what a level is worth. Start reads the
 * permanent count from the save, TriggerPermanentUpgrade writes it back, and TriggerLevelUp moves
 * only the run count and the visuals.
 */
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"

#include <algorithm>

#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Manager/SaveGuard.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void AbstractUpgradeModule::Bind(engine::Binder<AbstractUpgradeModule>& b) {
  b.Field(BIND(strPermanentID));
  b.Field(BIND(fltValuePerLevel));
  b.Field(BIND(objDefault));
  b.Field(BIND(arrObjUpgrades));
  b.Method(BIND(TriggerPermanentUpgrade));
  b.Method(BIND(TriggerLevelUp));
  // With an empty id, key() is the bare prefix, so all such modules would share one saved level.
  b.Check([](const AbstractUpgradeModule& m, std::vector<std::string>& problems) {
    if (m.strPermanentID.empty()) problems.push_back("strPermanentID: empty; the permanent level needs a key");
  });
}

// Null without a controller or without its status, so callers test the result.
CharacterStatusModule* AbstractUpgradeModule::PlayerStatus() {
  return CharacterController::instance ? CharacterController::instance->status.get() : nullptr;
}

void AbstractUpgradeModule::Start() { LoadPermanentUpgrade(); }

void AbstractUpgradeModule::LoadPermanentUpgrade() { intPermanentLevel = SaveGuard::ReadInt(key(), 0); }

void AbstractUpgradeModule::TriggerPermanentUpgrade() {
  // Another game on the same store may have raised the level meanwhile: raise what is stored now.
  int raised = intPermanentLevel + 1;
  SaveGuard::Together(
      [&] {
        // With 2 in memory and 4 stored this writes 5; with 3 in memory and 2 stored it writes 4.
        raised = std::max(SaveGuard::ReadInt(key(), 0), intPermanentLevel) + 1;
        SaveGuard::WriteInt(key(), raised);
      },
      "the permanent upgrade " + key());
  intPermanentLevel = raised;
}

void AbstractUpgradeModule::TriggerLevelUp() {
  // The cast keeps an empty list at -1 instead of wrapping, so nothing is indexed. With three
  // visuals, counts 0 to 2 pick entries 0 to 2 and count 3 changes no visual.
  if (intCurrentLevel <= static_cast<int>(arrObjUpgrades.size()) - 1) {
    ResetUpgradesObj();
    if (auto& visual = arrObjUpgrades[static_cast<std::size_t>(intCurrentLevel)]) visual->SetActive(true);
  }
  intCurrentLevel += 1;
}

void AbstractUpgradeModule::ResetUpgradesObj() {
  if (objDefault && objDefault->activeInHierarchy()) objDefault->SetActive(false);
  for (auto& visual : arrObjUpgrades)
    if (visual) visual->SetActive(false);
}

}  // namespace Vesk::Gameplay
