#include "Script/Character/GetHitCheckerModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Character/Effects/HitJuiceModule.h"
#include "Script/Character/HealthBar.h"
#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "Script/Character/ThrownBodyKeeper.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/EventBus.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

namespace Vesk::Gameplay {

namespace {
constexpr float kNormaliseEpsilon = 0.00001f;

// Dividing by the length of a zero vector would give NaN and pass it on to the physics, so two
// objects at the same spot yield no push at all.
engine::Vec3 NormalisedOrZero(const engine::Vec3& v) {
  float length = glm::length(v);
  return length > kNormaliseEpsilon ? v / length : engine::Vec3(0.f);
}

// Watched until it rests: kept off the lens while it flies, out of walls once it lies.
void KeepThrownBody(engine::Rigidbody& body) {
  if (auto* keeper = body.GetComponent<ThrownBodyKeeper>()) {
    keeper->Restart();
    keeper->SetEnabled(true);
  } else {
    body.gameObject().AddComponent<ThrownBodyKeeper>();
  }
}

AttackCheckerModule* FindAttacker(engine::GameObject& other) {
  return other.GetComponentInParent<AttackCheckerModule>(true);
}

void PlayIfPresent(engine::FeedbackPlayer* feedback) {
  if (feedback) feedback->PlayFeedbacks();
}

bool IsUppercut(const AttackCheckerModule& attacker) {
  return dynamic_cast<const DragonJumpSkillModule*>(attacker.GetSelectedSkill()) != nullptr;
}
}  // namespace

void GetHitCheckerModule::Bind(engine::Binder<GetHitCheckerModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(strTriggerName));
  b.Field(BIND(transDamageNumberPos));
  b.Field(BIND(damageNumber));
  b.Field(BIND(mmfDeath));
  b.Field(BIND(mmfDamage));
  b.Field(BIND(mmfKnockCamera));
  b.Field(BIND(fltDamageDelay)).Unit(Seconds).Min(0);
  b.Field(BIND(fltForceDeath)).Min(0);
  b.Field(BIND(fltChanceKnockbackToCamera)).Unit(Percent).Range(0, 100);
  b.Field(BIND(vfxMiss));
  b.Field(BIND(dtHitEffect));
  b.Field(BIND(fltDamageBlock)).Unit(Percent).Range(0, 100);
  b.Field(BIND(fltMinPitch)).Unit(Multiplier).Min(0);
  b.Field(BIND(fltMaxPitch)).Unit(Multiplier).Min(0);
  b.Field(BIND(arrClipHeavyPunch));
  b.Field(BIND(clipCritical));
  b.Field(BIND(clipUppercut));
  b.Field(BIND(audio));
  b.Method(BIND(SetInvi));
  b.Method(BIND(PlaySFX));
}

void GetHitCheckerModule::Awake() {
  rigidbody = GetComponentInChildren<engine::Rigidbody>(true);
  animator = GetComponentInChildren<engine::Animator>(true);
  status = GetComponentInChildren<CharacterStatusModule>(true);
  attackChecker = GetComponentInChildren<AttackCheckerModule>(true);
  healthBar = GetComponentInChildren<HealthBar>(true);
  juice = GetComponent<HitJuiceModule>();
  // Made now and switched on at death, so that a kill allocates nothing.
  if (rigidbody && !rigidbody->GetComponent<ThrownBodyKeeper>())
    rigidbody->gameObject().AddComponent<ThrownBodyKeeper>().SetEnabled(false);
}

void GetHitCheckerModule::Start() {
  if (!animator) StartCoroutine(FindAnimatorLater());
}

// One retry a frame after Start, for an animator that joins the children late; if that fails too,
// hits go on without the animation trigger.
engine::Routine GetHitCheckerModule::FindAnimatorLater() {
  co_await engine::NextFrame{};
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

engine::TweenAnimation* GetHitCheckerModule::dtHitVFX() const { return dtHitEffect.get(); }
void GetHitCheckerModule::SetDtHitVFX(engine::TweenAnimation* tween) { dtHitEffect = tween; }
engine::DamageNumberSpawner* GetHitCheckerModule::getDamageNumber() const { return damageNumber.get(); }

// The frame that brings the count to zero or below does not reopen the character; the next Update
// does. Even a delay of 0 therefore blocks further hits until an Update has run.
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
  RUMBLE_CHECK(status);  // found at creation: every character's intake stands on its statistics
  // An evaded hit changes nothing else, not even the hit cool-down.
  if (engine::Random::Range(0.f, 100.f) < status->fltEvasion) {
    if (vfxMiss) vfxMiss->Play();
    return;
  }
  AttackCheckerModule* attacker = FindAttacker(other);
  if (attacker) ApplyHit(*attacker, other);

  if (status->isDead) {
    DeathReaction(attacker, other);
  } else if (animator) {
    animator->SetTrigger(strTriggerName);
  }
  if (healthBar) healthBar->Show();
  // A hit cancels an ordinary attack; a skill survives it unless the hit killed.
  if (attackChecker && !attackChecker->GetSelectedSkill()) attackChecker->CheckTriggerNotReset();
  isDamageAble = false;
  fltDamageCountDown = fltDamageDelay;
}

void GetHitCheckerModule::ApplyHit(AttackCheckerModule& attacker, engine::GameObject& other) {
  float power = attacker.getFltPower();
  fltDamageGet = power - power * fltDamageBlock / 100.f;
  ShowDamageNumber(attacker.isCritical);
  status->SetCurrentHealth(status->fltCurrentHealth - fltDamageGet);

  engine::Vec3 away = NormalisedOrZero(transform().position() - other.transform().position());
  if (rigidbody) rigidbody->AddForce(away * attacker.getFltKnockback(), engine::ForceMode::Impulse);
  if (attacker.isCritical) PlaySFX();
  PlayLayeredHit(attacker);
  if (juice) {
    const bool uppercut = IsUppercut(attacker);
    juice->OnHit({fltDamageGet, attacker.isCritical || uppercut, uppercut, engine::Vec3(away.x, 0.f, away.z)});
  }
  if (dtHitEffect) {
    dtHitEffect->DORewind();
    dtHitEffect->DOPlay();
  }
  PlayIfPresent(mmfDamage.get());
}

void GetHitCheckerModule::ShowDamageNumber(bool critical) {
  engine::Vec3 at = transDamageNumberPos ? transDamageNumberPos->position() : transform().position();
  Combo* combo = Combo::instance.get();
  if (damageNumber) {
    // The player was hurt: its own spawner shows the number and the combo breaks.
    damageNumber->Spawn(at, fltDamageGet, engine::DamageKind::ToPlayer);
    if (combo) combo->ComboReset(true, true);
  } else {
    engine::EventBus::Raise(DamageToShow{at, fltDamageGet, critical});
    if (combo) combo->ComboUp();
  }
}

void GetHitCheckerModule::DeathReaction(AttackCheckerModule* attacker, engine::GameObject& other) {
  PlaySFX();
  if (rigidbody) {
    rigidbody->mass = 1.f;
    rigidbody->useGravity = true;
    // A body planted while it stood (the training dummy) flies like any other once dead.
    rigidbody->freezePositionX = rigidbody->freezePositionZ = false;
    KeepThrownBody(*rigidbody);
  }
  // Without an attacker there is no critical flag to read: such a death counts as not critical.
  bool critical = attacker && attacker->isCritical;
  if (engine::Random::Range(0.f, 100.f) < fltChanceKnockbackToCamera || critical) {
    ThrowBodyAtCamera();
    PlayIfPresent(mmfKnockCamera.get());
  } else if (rigidbody) {
    engine::Vec3 direction = rigidbody->transform().position() - other.transform().position() + 4.f * engine::kUp;
    rigidbody->AddForce(NormalisedOrZero(direction) * fltForceDeath, engine::ForceMode::Impulse);
  }
  PlayIfPresent(mmfDeath.get());
  if (attackChecker && attackChecker->GetSelectedSkill()) attackChecker->CheckTriggerNotReset();
}

// A critical kill is thrown like the others: placed at the lens, the body filled the screen.
void GetHitCheckerModule::ThrowBodyAtCamera() {
  engine::Camera* camera = engine::Camera::main();
  if (!rigidbody || !camera) return;
  engine::Vec3 cameraPosition = camera->transform().position();
  engine::Vec3 direction = cameraPosition - rigidbody->transform().position() + 2.f * engine::kUp;
  rigidbody->AddForce(NormalisedOrZero(direction) * fltForceDeath, engine::ForceMode::Impulse);
}

// The uppercut and a critical hit each have a sound of their own over the thump. It takes the
// pitch the last hit drew, so the hit draws no more random numbers than before.
void GetHitCheckerModule::PlayLayeredHit(const AttackCheckerModule& attacker) {
  const bool uppercut = IsUppercut(attacker);
  const AudioClipHandle& clip = uppercut ? clipUppercut : attacker.isCritical ? clipCritical : AudioClipHandle{};
  if (!audio || !clip) return;
  audio->clip = clip;
  audio->Play();
}

void GetHitCheckerModule::PlaySFX() {
  // An empty clip list has nothing to play.
  if (!audio || arrClipHeavyPunch.empty()) return;
  int pick = engine::Random::Range(0, static_cast<int>(arrClipHeavyPunch.size()));
  audio->clip = arrClipHeavyPunch[static_cast<std::size_t>(pick)];
  audio->pitch = engine::Random::Range(fltMinPitch, fltMaxPitch);
  audio->Play();
}

}  // namespace Vesk::Gameplay
