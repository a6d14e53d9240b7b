#pragma once
// CharacterUpgradeModule: sits on each selectable fighter beside its statistics and holds the
// fighter's fourteen upgrade modules; the player controller hands it out as `upgrade`, through
// which pickups and the fortune wheel reach the modules.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class AbstractUpgradeModule;
class CharacterStatusModule;

class CharacterUpgradeModule : public engine::Component {
  RUMBLE_TYPE(CharacterUpgradeModule, engine::Component)

 public:
  engine::Ref<AbstractUpgradeModule> powerUpgrade;
  engine::Ref<AbstractUpgradeModule> healthUpgrade;
  engine::Ref<AbstractUpgradeModule> moveSpeedUpgrade;
  engine::Ref<AbstractUpgradeModule> attackSpeedUpgrade;
  engine::Ref<AbstractUpgradeModule> regenerationUpgrade;
  engine::Ref<AbstractUpgradeModule> knockbackUpgrade;
  engine::Ref<AbstractUpgradeModule> criticalChanceUpgrade;
  engine::Ref<AbstractUpgradeModule> criticalDamageUpgrade;
  engine::Ref<AbstractUpgradeModule> evasionUpgrade;
  engine::Ref<AbstractUpgradeModule> doubleAttackUpgrade;
  engine::Ref<AbstractUpgradeModule> dragonUppercutUpgrade;
  engine::Ref<AbstractUpgradeModule> tornadoPunchUpgrade;
  engine::Ref<AbstractUpgradeModule> millionPunchUpgrade;
  engine::Ref<AbstractUpgradeModule> wheelPunchUpgrade;
  // The fighter's own statistics (not the player's live ones), found at creation; nothing reads it.
  engine::Ref<CharacterStatusModule> status;

  void Awake() override;

  AbstractUpgradeModule* getPowerUpgrade() const;
  AbstractUpgradeModule* getHealthUpgrade() const;
  AbstractUpgradeModule* getMoveSpeedUpgrade() const;
  AbstractUpgradeModule* getAttackSpeedUpgrade() const;
  AbstractUpgradeModule* getRegenerationUpgrade() const;
  AbstractUpgradeModule* getKnockbackUpgrade() const;
  AbstractUpgradeModule* getCriticalChanceUpgrade() const;
  AbstractUpgradeModule* getCriticalDamageUpgrade() const;
  AbstractUpgradeModule* getEvasionUpgrade() const;
  AbstractUpgradeModule* getDoubleAttackUpgrade() const;
  AbstractUpgradeModule* getDragonUppercutUpgrade() const;
  AbstractUpgradeModule* getTornadoPunchUpgrade() const;
  AbstractUpgradeModule* getMillionPunchUpgrade() const;
  AbstractUpgradeModule* getWheelPunchUpgrade() const;
};

}  // namespace Vesk::Gameplay
