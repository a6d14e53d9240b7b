#pragma once
// JumpSkillModule: a leap onto the target's ground position. Its start marks the landing point and
// releases at once; the marker warns for the whole flight. On landing the damage zone is on for
// fltDamageDelayTime, then the attack ends.
#include <vector>

#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"
#include "engine/animation/Curve.h"

namespace Vesk::Gameplay {

class JumpSkillModule : public OmenIndicationSkillModule {
  RUMBLE_TYPE(JumpSkillModule, OmenIndicationSkillModule)

 public:
  // Height of every landing point: the ground under a fighter's feet.
  static constexpr float kGroundHeight = 0.52f;  // world units

  engine::Ref<engine::GameObject> objHitCheck;  // the landing damage zone
  engine::Ref<engine::ParticleSystem> vfxSmash;
  float fltDamageDelayTime = 1.f;  // seconds the zone stays on
  float fltJumpTime = 1.f;         // seconds of flight
  float leapHeight = 1.f;
  engine::Curve leapCurve;  // normalized time to height factor
  float fltMinPitch = 0.f;
  float fltMaxPitch = 0.f;
  engine::Ref<engine::AudioSource> audio;
  std::vector<AudioClipHandle> arrClipSFX;

  engine::Vec3 posTarget{0.f};

  void TriggerSkill() override;
  void ActivateSkill() override;
  void TriggerEndSkill() override;
  void Update() override;
  void PlaySFX();

  enum class Phase { Idle, Flying, Landed };
  Phase phase() const { return phase_; }

 private:
  void Fly();
  void Land();
  Phase phase_ = Phase::Idle;
  float t_ = 0.f;
  float landedFor_ = 0.f;
  int startFrame_ = -1;
  engine::Vec3 start_{0.f};
};

}  // namespace Vesk::Gameplay
