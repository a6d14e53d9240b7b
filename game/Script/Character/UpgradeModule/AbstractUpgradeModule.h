#pragma once
// AbstractUpgradeModule: one upgradable value of the player's fighter. It keeps a permanent level
// (saved under "Level_+" and the module's id, raised by the fortune wheel, applied at every level
// start) and a run level (0 at every scene load, raised by the matching power-up). Every level of
// either kind adds fltValuePerLevel to the target once; the run level also shows the fighter's
// visual of that level. Run levels past the last visual keep counting and keep the last visual.
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class AbstractUpgradeModule : public engine::Component {
  RUMBLE_TYPE(AbstractUpgradeModule, engine::Component)

 public:
  static constexpr const char* kKeyPrefix = "Level_+";

  std::string strPermanentID;
  float fltValuePerLevel = 0.f;                                 // in the target's unit; may be negative
  engine::Ref<engine::GameObject> objDefault;                   // may be absent
  std::vector<engine::Ref<engine::GameObject>> arrObjUpgrades;  // visual of run level k is entry k - 1
  int intPermanentLevel = 0;
  int intCurrentLevel = 0;

  bool isMaxLevel() const { return intCurrentLevel > static_cast<int>(arrObjUpgrades.size()) - 1; }
  std::string key() const { return kKeyPrefix + strPermanentID; }

  void Start() override;
  virtual void TriggerPermanentUpgrade();
  virtual void TriggerLevelUp();

 protected:
  virtual void LoadPermanentUpgrade();
  virtual void ResetUpgradesObj();
  // The player's live statistics, or null outside a level.
  static CharacterStatusModule* PlayerStatus();
};

}  // namespace Vesk::Gameplay
