#pragma once
// CharacterStatusModule: the statistics and current health of one fighting character (the
// player's fighter and every enemy), with its death and revival. Current health only changes
// through SetCurrentHealth, which keeps it within 0 and fltHealth and kills at zero.
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule : public engine::Component {
  RUMBLE_TYPE(CharacterStatusModule, engine::Component)

 public:
  // Designer values.
  float fltHealth = 0.f;            // maximum health, health points
  float fltPower = 0.f;             // damage of one normal hit, health points
  float fltAttackDelay = 0.f;       // seconds of cool-down after an attack
  float fltMoveSpeed = 0.f;         // world units per second; also scales turning
  float fltKnockback = 0.f;         // impulse given to the targets of this character's hits
  float fltRegeneration = 0.f;      // health points restored each second
  float fltEvasion = 0.f;           // percent chance that an incoming hit misses
  float fltCriticalChance = 0.f;    // percent chance that a hit is critical
  float fltCriticalDamage = 100.f;  // extra damage of a critical hit, percent of fltPower
  std::string strDeathBoolName;     // animation boolean that shows death
  int intLayerDeath = 10;           // physics layer of the dead body
  std::vector<engine::Ref<engine::Component>> arrBehaviorToDisableOnDeath;
  std::vector<engine::Ref<engine::GameObject>> arrVFXOnDeath;
  engine::Event onCharacterDead;

  // Found and kept.
  engine::Ref<engine::Animator> animator;
  int intLayer = 0;  // the object's layer at start, restored on revive
  float fltCurrentHealth = 0.f;
  bool isDead = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  float CurrentHealth() const { return fltCurrentHealth; }
  void SetCurrentHealth(float value);
  float GetHealthRatio() const { return fltCurrentHealth / fltHealth; }
  float getCriticalDamageCalculation() const { return fltPower * fltCriticalDamage / 100.f; }

  void CopyData(const CharacterStatusModule& _status);
  void Initialize();
  void TriggerDeath();
  void Revive();

 private:
  engine::Routine FindAnimatorLater();
  void SetDeathBool(bool value);
};

}  // namespace Vesk::Gameplay
