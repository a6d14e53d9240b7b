/*
 * Drives a shell on a normalized clock from its start to a fixed target, holds the blast for a
 * while, then switches everything off. Initialize resets the state and starts the flight, Update
 * runs either the flight or the blast countdown, BulletExplode passes from the first to the
 * second, and Finish closes it. isPlay and exploding_ tell the two phases apart.
 */
#include "Script/Enemy/Skill/CurveBulletModule.h"

#include <algorithm>

#include "Script/Character/AttackCheckerModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/TweenAnimation.h"

namespace Vesk::Gameplay {

void CurveBulletModule::Bind(engine::Binder<CurveBulletModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(objIndicator));
  b.Field(BIND(tween));
  b.Field(BIND(objHitCheck));
  b.Field(BIND(vfxBullet));
  b.Field(BIND(vfxExplosion));
  b.Field(BIND(fltDamageDelayTime)).Unit(Seconds).Min(0);
  // Update divides by this time, hence a minimum above zero.
  b.Field(BIND(fltLeapTime)).Unit(Seconds).Min(0.01);
  b.Field(BIND(leapHeight)).Unit(WorldUnits);
  b.Field(BIND(horizontalCurve));
  b.Field(BIND(leapCurve));
  b.Field(BIND(transBulletStartPos));
  b.Field(BIND(fltMinPitch)).Min(0);
  b.Field(BIND(fltMaxPitch)).Min(0);
  b.Field(BIND(audio));
  b.Field(BIND(arrClipSFX));
  b.Method(BIND(PlaySFX));
}

void CurveBulletModule::Initialize(const engine::Vec3& _posTarget) {
  fltTime = 0.f;
  // Without a start transform the shell leaves from wherever it currently is.
  posStart = transBulletStartPos ? transBulletStartPos->position() : transform().position();
  posTarget = _posTarget;
  transform().SetPosition(posStart);
  if (objIndicator) {
    // Detached, so the marker stays on the landing point instead of travelling with the shell.
    objIndicator->transform().SetParent(nullptr, true);
    objIndicator->transform().SetPosition(posTarget);
    objIndicator->SetActive(true);
  }
  if (objHitCheck) objHitCheck->gameObject().SetActive(false);
  if (tween) {
    tween->DORewind();
    tween->DOPlay();
  }
  isPlay = true;
  exploding_ = false;
  gameObject().SetActive(true);
  if (vfxBullet) vfxBullet->Play();
}

void CurveBulletModule::Update() {
  if (exploding_) {
    explodedFor_ += engine::Time::deltaTime();
    if (explodedFor_ >= fltDamageDelayTime) Finish();
    return;
  }
  if (!isPlay) return;
  if (fltTime < 1.f) {
    // The clamp keeps the shell between start and target even if the curve overshoots. From x 0 to
    // x 10, a curve value of 0.5 puts it at x 5.
    const float along = std::clamp(horizontalCurve.Evaluate(fltTime), 0.f, 1.f);
    posCurrent = posStart + (posTarget - posStart) * along;
    // Height is added on top of the straight line and is not clamped: a factor of 1 with
    // leapHeight 3 lifts the shell 3 units above it.
    posCurrent.y += leapCurve.Evaluate(fltTime) * leapHeight;
    transform().SetPosition(posCurrent);
    // The clock advances after the move, so the first flight frame shows time 0. With a flight of
    // 2 seconds, a 0.02 second frame adds 0.01.
    fltTime += engine::Time::deltaTime() / fltLeapTime;
  }
  // Tested in the same frame that advanced the clock, so the burst happens at the last position
  // set for a time below 1.
  if (fltTime >= 1.f) {
    isPlay = false;
    BulletExplode();
  }
}

// A shell switched off in flight (a distance switch, its room going away) takes its detached
// marker and its blast zone with it, or the marker would warn of a blow that never comes.
void CurveBulletModule::OnDisable() {
  // With both flags cleared, Update does nothing until the next Initialize.
  isPlay = false;
  exploding_ = false;
  if (objIndicator) objIndicator->SetActive(false);
  if (objHitCheck) objHitCheck->gameObject().SetActive(false);
}

void CurveBulletModule::BulletExplode() {
  if (vfxBullet) vfxBullet->Stop();
  if (objHitCheck) objHitCheck->gameObject().SetActive(true);
  if (vfxExplosion) vfxExplosion->Play();
  PlaySFX();
  exploding_ = true;
  // Reset for each burst, so a reused shell's blast gets its full duration.
  explodedFor_ = 0.f;
}

void CurveBulletModule::Finish() {
  exploding_ = false;
  // The marker was detached at launch, so deactivating the shell would not hide it; it needs its
  // own switch.
  if (objIndicator) objIndicator->SetActive(false);
  if (objHitCheck) objHitCheck->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void CurveBulletModule::PlaySFX() {
  if (!audio || arrClipSFX.empty()) return;
  audio->clip = arrClipSFX[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrClipSFX.size())))];
  audio->pitch = engine::Random::Range(fltMinPitch, fltMaxPitch);
  audio->Play();
}

}  // namespace Vesk::Gameplay
