#pragma once
// GetHitCheckerModule: the one place where a character takes a hit. A "Damage" object touching
// the character rolls evasion, asks its attacker for the hit's power, applies the block, lowers
// health, pushes the body, shows the number, drives the combo, plays feedback, cancels an
// ordinary attack and starts a short hit cool-down. A character with its own damage-number
// spawner is the player: a hit on it breaks the combo.
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

// A number for the HUD's shared spawner: `amount` (health points) at `position` (world). A hit on
// a character without a spawner of its own (an enemy) shows larger and golden when critical; a
// loss of the player's (`toPlayer`, damage sent back by an enemy) shows in the player's colours.
struct DamageToShow {
  engine::Vec3 position{0.f};
  float amount = 0.f;
  bool critical = false;
  bool toPlayer = false;
};

class AttackCheckerModule;
class CharacterStatusModule;
class HealthBar;
class HitJuiceModule;

class GetHitCheckerModule : public engine::Component {
  RUMBLE_TYPE(GetHitCheckerModule, engine::Component)

 public:
  // Designer values.
  std::string strTriggerName = "Attacked";  // animation trigger of a survived hit
  engine::Ref<engine::Transform> transDamageNumberPos;
  engine::Ref<engine::DamageNumberSpawner> damageNumber;  // set only on the player
  engine::Ref<engine::FeedbackPlayer> mmfDeath;
  engine::Ref<engine::FeedbackPlayer> mmfDamage;
  engine::Ref<engine::FeedbackPlayer> mmfKnockCamera;
  float fltDamageDelay = 0.2f;   // seconds of hit cool-down
  float fltForceDeath = 1000.f;  // impulse given to a dead body
  float fltChanceKnockbackToCamera = 30.f;
  engine::Ref<engine::ParticleSystem> vfxMiss;
  engine::Ref<engine::TweenAnimation> dtHitEffect;  // hit flash
  float fltDamageBlock = 0.f;                       // percent of incoming damage blocked
  float fltDamageCountDown = 0.f;                   // seconds left of the hit cool-down

  // Found at creation.
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Animator> animator;
  engine::Ref<CharacterStatusModule> status;
  engine::Ref<AttackCheckerModule> attackChecker;
  engine::Ref<HealthBar> healthBar;
  engine::Ref<HitJuiceModule> juice;  // flash, squash, kick and hit-stop; may be absent

  bool isDamageAble = true;
  float fltDamageGet = 0.f;  // damage of the last hit taken, health points
  float fltMinPitch = 1.f;
  float fltMaxPitch = 1.f;
  std::vector<AudioClipHandle> arrClipHeavyPunch;
  AudioClipHandle clipCritical;  // may be empty: a critical hit sounds as a heavy one
  AudioClipHandle clipUppercut;  // may be empty: the dragon uppercut sounds as its hit
  engine::Ref<engine::AudioSource> audio;
  bool isInvi = false;  // invincible: every hit is ignored

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void TriggerDamage(engine::GameObject& other);
  void SetInvi(bool _isInvi) { isInvi = _isInvi; }
  void PlaySFX();

  engine::TweenAnimation* dtHitVFX() const;
  void SetDtHitVFX(engine::TweenAnimation* tween);
  float GetfltDamageDelay() const { return fltDamageDelay; }
  bool GetIsDamageAble() const { return isDamageAble; }
  engine::DamageNumberSpawner* getDamageNumber() const;

 private:
  engine::Routine FindAnimatorLater();
  void ApplyHit(AttackCheckerModule& attacker, engine::GameObject& other);
  void ShowDamageNumber(bool critical);
  void DeathReaction(AttackCheckerModule* attacker, engine::GameObject& other);
  void ThrowBodyAtCamera();
  void PlayLayeredHit(const AttackCheckerModule& attacker);
};

}  // namespace Vesk::Gameplay
