#include "Script/Character/GetHitCheckerModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Enemy/MiniHealthBarController.h"
#include "Script/UI/UIController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace Vesk::Gameplay {

namespace {
constexpr float kNormaliseEpsilon = 0.00001f;

[[maybe_unused]] engine::Vec3 NormalisedOrZero(const engine::Vec3& v) {
  float length = glm::length(v);
  return length > kNormaliseEpsilon ? v / length : engine::Vec3(0.f);
}

AttackCheckerModule* FindAttacker(engine::GameObject& other) {
  return other.GetComponentInParent<AttackCheckerModule>(true);
}
}  // namespace

void GetHitCheckerModule::Awake() {
  status = GetComponentInChildren<CharacterStatusModule>(true);
  attackChecker = GetComponentInChildren<AttackCheckerModule>(true);
  healthBar = GetComponentInChildren<MiniHealthBarController>(true);
}

void GetHitCheckerModule::Start() {
  if (!animator) StartCoroutine(FindAnimatorLater());
}

engine::Routine GetHitCheckerModule::FindAnimatorLater() { co_await engine::NextFrame{}; }

void GetHitCheckerModule::Update() {
  if (fltDamageCountDown > 0.f)
    fltDamageCountDown -= engine::Time::deltaTime();
  else
    isDamageAble = true;
}

void GetHitCheckerModule::OnTriggerEnter(engine::Collider& other) { TriggerDamage(other.gameObject()); }

void GetHitCheckerModule::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) TriggerDamage(*collision.gameObject);
}

void GetHitCheckerModule::TriggerDamage(engine::GameObject& other) {
  if (!isDamageAble || isInvi || !other.CompareTag("Damage")) return;
  if (!status) return;
  // An evaded hit changes nothing else, not even the hit cool-down.
  if (engine::Random::Range(0.f, 100.f) < status->fltEvasion) {
    return;
  }
  AttackCheckerModule* attacker = FindAttacker(other);
  if (attacker) ApplyHit(*attacker, other);

  if (status->isDead) {
    DeathReaction(attacker, other);
  }
  if (attackChecker && !attackChecker->GetSelectedSkill()) attackChecker->CheckTriggerNotReset();
  isDamageAble = false;
  fltDamageCountDown = fltDamageDelay;
}

void GetHitCheckerModule::ApplyHit(AttackCheckerModule& attacker, engine::GameObject& other) {
  (void)other;
  float power = attacker.getFltPower();
  fltDamageGet = power - power * fltDamageBlock / 100.f;
  ShowDamageNumber();
  status->SetCurrentHealth(status->fltCurrentHealth - fltDamageGet);
  if (attacker.isCritical) PlaySFX();
}

void GetHitCheckerModule::ShowDamageNumber() {
  Combo* combo = Combo::instance.get();
  if (damageNumber) {
    if (combo) combo->ComboReset(true, true);
  } else {
    if (combo) combo->ComboUp();
  }
}

void GetHitCheckerModule::DeathReaction(AttackCheckerModule* attacker, engine::GameObject& other) {
  (void)other;
  PlaySFX();
  bool critical = attacker && attacker->isCritical;
  if (engine::Random::Range(0.f, 100.f) < fltChanceKnockbackToCamera || critical) ThrowBodyAtCamera(critical);
  if (attackChecker && attackChecker->GetSelectedSkill()) attackChecker->CheckTriggerNotReset();
}

void GetHitCheckerModule::ThrowBodyAtCamera(bool) {}

void GetHitCheckerModule::PlaySFX() {}

}  // namespace Vesk::Gameplay
