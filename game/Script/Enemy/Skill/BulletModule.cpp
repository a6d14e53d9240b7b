/*
 * Moves a shot forward until its first trigger contact, then swaps the flight effect for the
 * explosion and deactivates the object. Awake caches the components and Initialize must run before
 * each flight. isPlay and isWaitHide carry the state from flying through bursting to off; with
 * both false, Update does nothing.
 */
#include "Script/Enemy/Skill/BulletModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace Vesk::Gameplay {

void BulletModule::Bind(engine::Binder<BulletModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltSpeed)).Unit(WorldUnitsPerSecond).Min(0);
  b.Field(BIND(vfxBullet));
  b.Field(BIND(vfxExplosion));
  b.Field(BIND(fltMinPitch)).Min(0);
  b.Field(BIND(fltMaxPitch)).Min(0);
  b.Field(BIND(audio));
  b.Field(BIND(arrClipSFX));
  b.Method(BIND(PlaySFX));
}

void BulletModule::Awake() {
  attackChecker = GetComponent<AttackCheckerModule>();
  collider = GetComponent<engine::Collider>();
}

void BulletModule::Initialize(const engine::Quat& _rot, const engine::Vec3& _pos, CharacterStatusModule* _status) {
  gameObject().SetActive(true);
  // Found at creation on the shot itself: it hurts through its own driver and collider.
  RUMBLE_CHECK(attackChecker && collider);
  // Set on every launch, so a reused shot carries the statistics of its current shooter.
  attackChecker->status = _status;
  // The last burst switched the collider off, so a reused shot needs it on again.
  collider->SetEnabled(true);
  transform().SetParent(nullptr, true);
  transform().SetPositionAndRotation(_pos, _rot);
  isPlay = true;
  isWaitHide = false;
  if (vfxBullet) vfxBullet->Play();
  if (vfxExplosion) vfxExplosion->gameObject().SetActive(false);
}

void BulletModule::Update() {
  if (isPlay) {
    // Scaled by frame time: a speed of 10 over a 0.02 second frame moves 0.2 units.
    transform().Translate(transform().forward() * (fltSpeed * engine::Time::deltaTime()));
  } else if (isWaitHide && (!vfxExplosion || !vfxExplosion->isPlaying())) {
    // Reached when the effect has stopped playing, or on the next Update after the hit if there is
    // no effect.
    isWaitHide = false;
    gameObject().SetActive(false);
  }
}

void BulletModule::OnTriggerEnter(engine::Collider&) {
  // Contacts after the first are ignored, so one flight gives one burst and one sound.
  if (!isPlay) return;
  isPlay = false;
  collider->SetEnabled(false);  // held since Initialize, which checked it
  // Initialize deactivated the effect's object, so it has to be active again before Play below.
  if (vfxExplosion) vfxExplosion->gameObject().SetActive(true);
  if (vfxBullet) vfxBullet->Stop();
  if (vfxExplosion) vfxExplosion->Play();
  PlaySFX();
  isWaitHide = true;
}

void BulletModule::PlaySFX() {
  // An empty clip list returns here, so the index below is not drawn from an empty range.
  if (!audio || arrClipSFX.empty()) return;
  audio->clip = arrClipSFX[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrClipSFX.size())))];
  audio->pitch = engine::Random::Range(fltMinPitch, fltMaxPitch);
  audio->Play();
}

}  // namespace Vesk::Gameplay
