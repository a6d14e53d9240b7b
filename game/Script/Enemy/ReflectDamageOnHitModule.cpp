/*
 * Answers contact with an object tagged "Damage" by taking health from the player. The trigger and
 * collision callbacks both lead to TriggerReflect, which filters the contact and looks up the
 * attacker; Reflect then computes the amount, shows the number and lowers the health. isDamageAble
 * and fltDamageCountDown link that path to Update, which reopens the gate after the delay.
 */
#include "Script/Enemy/ReflectDamageOnHitModule.h"

#include <algorithm>

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Enemy/Skill/HideSkillModule.h"
#include "engine/core/Check.h"
#include "engine/core/EventBus.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Vesk::Gameplay {

void ReflectDamageOnHitModule::Bind(engine::Binder<ReflectDamageOnHitModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltDamageReflectedRatio)).Unit(Percent).Min(0);
  b.Field(BIND(isReflectOnHide));
}

void ReflectDamageOnHitModule::Awake() {
  hideChecker = GetComponentInChildren<HideSkillModule>(true);
  getHitChecker = GetComponentInChildren<GetHitCheckerModule>(true);
  RUMBLE_CHECK(getHitChecker);  // what sends damage back is a character that takes it
  // Read once here, so a later change of the intake's delay does not reach this module.
  fltDamageDelay = getHitChecker->GetfltDamageDelay();
}

void ReflectDamageOnHitModule::Update() {
  // The frame that brings the countdown to zero still takes this branch; the flag is set again on
  // the Update after it.
  if (fltDamageCountDown > 0.f)
    fltDamageCountDown -= engine::Time::deltaTime();
  else
    isDamageAble = true;
}

void ReflectDamageOnHitModule::OnTriggerEnter(engine::Collider& other) { TriggerReflect(other.gameObject()); }

void ReflectDamageOnHitModule::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) TriggerReflect(*collision.gameObject);
}

void ReflectDamageOnHitModule::TriggerReflect(engine::GameObject& other) {
  if (!isDamageAble || !other.CompareTag("Damage")) return;
  // With isReflectOnHide set, a missing hide module counts as not hidden and nothing is sent back.
  if (isReflectOnHide && !(hideChecker && hideChecker->IsHide())) return;
  if (auto* attacker = other.GetComponentInParent<AttackCheckerModule>(true))
    Reflect(*attacker, other.GetComponentInParent<GetHitCheckerModule>(true));
  // The lock-out starts even if no attacker was found, but contacts turned away by the two checks
  // above do not start it.
  isDamageAble = false;
  fltDamageCountDown = fltDamageDelay;
}

void ReflectDamageOnHitModule::Reflect(AttackCheckerModule& attacker, GetHitCheckerModule* attackerIntake) {
  // The ratio is in percent: a power of 40 at a ratio of 50 sends back 20.
  fltDamageReflected = attacker.getFltPower() * fltDamageReflectedRatio / 100.f;
  CharacterController* player = CharacterController::instance.get();
  if (!player) return;
  // The attacker's own spawner shows what the player loses; an attacker without one (a trap, a
  // shot) leaves the number to the HUD's shared spawner.
  engine::Transform* anchor = player->TransDamageNumber();
  const engine::Vec3 at = anchor ? anchor->position() : player->transform().position();
  if (engine::DamageNumberSpawner* numbers = attackerIntake ? attackerIntake->getDamageNumber() : nullptr)
    numbers->Spawn(at, fltDamageReflected, engine::DamageKind::ToPlayer);
  else
    engine::EventBus::Raise(DamageToShow{at, fltDamageReflected, false, true});
  if (CharacterStatusModule* health = player->status.get()) {
    // With 20 sent back, 30 health leaves 10, while 15 health clamps to 0 and takes the death
    // branch.
    float left = std::clamp(health->fltCurrentHealth - fltDamageReflected, 0.f, health->fltHealth);
    if (left <= 0.f) {
      // Health is zeroed before TriggerDeath, so whatever that call runs already reads 0.
      health->fltCurrentHealth = 0.f;
      health->TriggerDeath();
    } else {
      health->fltCurrentHealth = left;
    }
  }
  player->PlayDamageFeedback();
}

}  // namespace Vesk::Gameplay
