/*
 * Keeps health, the dead flag and the visible signs of death in step. Start records the living
 * layer and fills the health; later changes pass through SetCurrentHealth, which calls
 * TriggerDeath when nothing is left. TriggerDeath acts only while play runs, and Revive puts back
 * the health, flag, layer and animation boolean.
 */
#include "Script/Character/CharacterStatusModule.h"

#include <algorithm>

#include "Script/Manager/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

namespace {
bool PlayRuns() { return GameManager::instance && GameManager::instance->isGamePlay; }
bool LevelFinished() { return GameManager::instance && GameManager::instance->isGameFinish; }
}  // namespace

void CharacterStatusModule::Bind(engine::Binder<CharacterStatusModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltHealth)).Unit(HealthPoints).Min(0);
  b.Field(BIND(fltPower)).Unit(HealthPoints).Min(0);
  b.Field(BIND(fltAttackDelay)).Unit(Seconds).Min(0);
  b.Field(BIND(fltMoveSpeed)).Unit(WorldUnitsPerSecond).Min(0);
  b.Field(BIND(fltKnockback)).Min(0);
  b.Field(BIND(fltRegeneration)).Unit(HealthPoints).Min(0);
  b.Field(BIND(fltEvasion)).Unit(Percent).Range(0, 100);
  b.Field(BIND(fltCriticalChance)).Unit(Percent).Range(0, 100);
  b.Field(BIND(fltCriticalDamage)).Unit(Percent).Min(0);
  b.Field(BIND(strDeathBoolName));
  b.Field(BIND(intLayerDeath)).Range(0, 31);
  b.Field(BIND(arrBehaviorToDisableOnDeath));
  b.Field(BIND(arrVFXOnDeath));
  b.Field(BIND(onCharacterDead));
  b.Method(BIND(TriggerDeath));
  b.Method(BIND(Revive));
}

void CharacterStatusModule::Awake() { animator = GetComponentInChildren<engine::Animator>(true); }

void CharacterStatusModule::Start() {
  Initialize();
  if (!animator) StartCoroutine(FindAnimatorLater());
}

engine::Routine CharacterStatusModule::FindAnimatorLater() {
  // One frame's wait gives an animator that was not yet among the children in Awake a second
  // chance to be found.
  co_await engine::NextFrame{};
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void CharacterStatusModule::Initialize() {
  // Must run while the object is on its living layer. After a death it would record intLayerDeath,
  // and Revive would then restore the wrong layer.
  intLayer = gameObject().layer();
  isDead = false;
  SetCurrentHealth(fltHealth);
}

void CharacterStatusModule::Update() {
  // Enemies still standing when the level is finished fall silently.
  if (CompareTag("Enemy") && LevelFinished() && !isDead) {
    // Setting the flag directly bypasses TriggerDeath, so onCharacterDead is not invoked, no death
    // effects appear and the layer stays as it was.
    isDead = true;
    SetDeathBool(true);
  }
  // Falling to a height of -10 or lower kills whatever the health. If play is stopped,
  // TriggerDeath returns early and the test repeats on later frames.
  if (!isDead && transform().position().y <= -10.f) TriggerDeath();
}

void CharacterStatusModule::SetCurrentHealth(float value) {
  if (value < 0.f) {
    fltCurrentHealth = 0.f;
    TriggerDeath();
    return;
  }
  // Healing past the maximum is cut off: with fltHealth 100, a value of 115 stores 100. A maximum
  // of 0 ends in the death branch below.
  fltCurrentHealth = std::min(value, fltHealth);
  if (fltCurrentHealth <= 0.f) {
    fltCurrentHealth = 0.f;
    TriggerDeath();
  }
}

// Copies the statistics but not the current health, so the caller has to set that afterwards
// against the new maximum.
void CharacterStatusModule::CopyData(const CharacterStatusModule& _status) {
  fltHealth = _status.fltHealth;
  fltPower = _status.fltPower;
  fltAttackDelay = _status.fltAttackDelay;
  fltMoveSpeed = _status.fltMoveSpeed;
  fltKnockback = _status.fltKnockback;
  fltRegeneration = _status.fltRegeneration;
  fltEvasion = _status.fltEvasion;
  fltCriticalChance = _status.fltCriticalChance;
  fltCriticalDamage = _status.fltCriticalDamage;
}

void CharacterStatusModule::TriggerDeath() {
  if (!PlayRuns()) return;  // nobody dies while play is stopped
  // The flag is set first and the event is invoked last, so listeners find the character already
  // dead, on its death layer and with the animation told.
  isDead = true;
  for (auto& behaviour : arrBehaviorToDisableOnDeath)
    if (behaviour) behaviour->SetEnabled(false);
  for (auto& vfx : arrVFXOnDeath)
    if (vfx) vfx->SetActive(true);
  gameObject().SetLayer(intLayerDeath);
  SetDeathBool(true);
  onCharacterDead.Invoke();
}

void CharacterStatusModule::Revive() {
  SetCurrentHealth(fltHealth);
  isDead = false;
  // Relies on the layer that Initialize recorded at start.
  gameObject().SetLayer(intLayer);
  SetDeathBool(false);
}

void CharacterStatusModule::SetDeathBool(bool value) {
  if (animator && !strDeathBoolName.empty()) animator->SetBool(strDeathBoolName, value);
}

}  // namespace Vesk::Gameplay
