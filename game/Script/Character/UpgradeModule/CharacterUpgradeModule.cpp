/*
 * Gathers a fighter's upgrade modules in named slots, so that callers reach each one as an
 * AbstractUpgradeModule without knowing its concrete class. The slots are bound fields, while the
 * status reference is looked up in Awake. No level is counted or applied here: a caller takes a
 * module from a getter and triggers the upgrade on it, and the virtual call picks the right
 * behaviour.
 */
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

// A new upgrade needs its field, its line here and its getter. The status field is left out
// because Awake fills it.
void CharacterUpgradeModule::Bind(engine::Binder<CharacterUpgradeModule>& b) {
  b.Field(BIND(powerUpgrade));
  b.Field(BIND(healthUpgrade));
  b.Field(BIND(moveSpeedUpgrade));
  b.Field(BIND(attackSpeedUpgrade));
  b.Field(BIND(regenerationUpgrade));
  b.Field(BIND(knockbackUpgrade));
  b.Field(BIND(criticalChanceUpgrade));
  b.Field(BIND(criticalDamageUpgrade));
  b.Field(BIND(evasionUpgrade));
  b.Field(BIND(doubleAttackUpgrade));
  b.Field(BIND(dragonUppercutUpgrade));
  b.Field(BIND(tornadoPunchUpgrade));
  b.Field(BIND(millionPunchUpgrade));
  b.Field(BIND(wheelPunchUpgrade));
}

// Overwrites whatever status held before; the slots do not depend on this lookup.
void CharacterUpgradeModule::Awake() { status = GetComponentInParent<CharacterStatusModule>(true); }

// Each getter passes on what its slot holds, null included, so a caller has to test the pointer
// before triggering an upgrade on a fighter that lacks that module.
AbstractUpgradeModule* CharacterUpgradeModule::getPowerUpgrade() const { return powerUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getHealthUpgrade() const { return healthUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getMoveSpeedUpgrade() const { return moveSpeedUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getAttackSpeedUpgrade() const { return attackSpeedUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getRegenerationUpgrade() const { return regenerationUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getKnockbackUpgrade() const { return knockbackUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getCriticalChanceUpgrade() const { return criticalChanceUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getCriticalDamageUpgrade() const { return criticalDamageUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getEvasionUpgrade() const { return evasionUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getDoubleAttackUpgrade() const { return doubleAttackUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getDragonUppercutUpgrade() const { return dragonUppercutUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getTornadoPunchUpgrade() const { return tornadoPunchUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getMillionPunchUpgrade() const { return millionPunchUpgrade.get(); }
AbstractUpgradeModule* CharacterUpgradeModule::getWheelPunchUpgrade() const { return wheelPunchUpgrade.get(); }

}  // namespace Vesk::Gameplay
