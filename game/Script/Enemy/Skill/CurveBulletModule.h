#pragma once
// CurveBulletModule: an arcing shell. It flies from its launch point to a ground point along the
// designer curves, passing through everything, while a marker warns at the landing point; there
// it bursts and its blast zone hurts for fltDamageDelayTime, then shell, marker and zone switch
// off (the shell back to its pool).
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/animation/Curve.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class AttackCheckerModule;

class CurveBulletModule : public engine::Component {
  RUMBLE_TYPE(CurveBulletModule, engine::Component)

 public:
  engine::Ref<engine::GameObject> objIndicator;
  engine::Ref<engine::TweenAnimation> tween;
  engine::Ref<AttackCheckerModule> objHitCheck;  // the blast zone (a trap attacker)
  engine::Ref<engine::ParticleSystem> vfxBullet;
  engine::Ref<engine::ParticleSystem> vfxExplosion;
  float fltDamageDelayTime = 0.2f;  // seconds the blast zone stays on
  float fltLeapTime = 1.f;          // seconds of flight
  float leapHeight = 1.f;
  engine::Curve horizontalCurve;  // normalized time to the fraction of the way
  engine::Curve leapCurve;        // normalized time to height factor
  engine::Ref<engine::Transform> transBulletStartPos;
  float fltMinPitch = 0.f;
  float fltMaxPitch = 0.f;
  engine::Ref<engine::AudioSource> audio;
  std::vector<AudioClipHandle> arrClipSFX;

  engine::Vec3 posTarget{0.f};
  engine::Vec3 posStart{0.f};
  engine::Vec3 posCurrent{0.f};
  float fltTime = 0.f;  // normalized flight time
  bool isPlay = false;  // flying

  void Initialize(const engine::Vec3& _posTarget);
  void Update() override;
  void OnDisable() override;
  void PlaySFX();
  bool IsExploding() const { return exploding_; }

 private:
  void BulletExplode();
  void Finish();
  bool exploding_ = false;
  float explodedFor_ = 0.f;
};

}  // namespace Vesk::Gameplay
