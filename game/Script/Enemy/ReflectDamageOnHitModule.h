#pragma once
// ReflectDamageOnHitModule: sends a share of each hit the enemy takes straight back to the
// player's health (no evasion, invincibility or knock-back on the way), at most once per lock-out,
// and optionally only while the enemy's hide stance shows.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class GetHitCheckerModule;
class AttackCheckerModule;
class HideSkillModule;

class ReflectDamageOnHitModule : public engine::Component {
  RUMBLE_TYPE(ReflectDamageOnHitModule, engine::Component)

 public:
  float fltDamageReflectedRatio = 50.f;  // percent of the attacker's hit
  bool isReflectOnHide = false;

  engine::Ref<HideSkillModule> hideChecker;        // found on this object or below
  engine::Ref<GetHitCheckerModule> getHitChecker;  // found on this object or below
  float fltDamageReflected = 0.f;                  // health points sent back last
  float fltDamageCountDown = 0.f;                  // seconds left of the lock-out
  float fltDamageDelay = 0.2f;                     // seconds; the intake's hit cool-down once created
  bool isDamageAble = true;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void TriggerReflect(engine::GameObject& other);

 private:
  void Reflect(AttackCheckerModule& attacker, GetHitCheckerModule* attackerIntake);
};

}  // namespace Vesk::Gameplay
