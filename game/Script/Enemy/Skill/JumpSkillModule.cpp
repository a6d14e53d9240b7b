/*
 * Carries the enemy along a curved leap and times the damage zone after it. TriggerSkill picks the
 * landing point, places marker and smash effect, and calls ActivateSkill, which starts the flight.
 * From then on Update steps through phase_: Fly moves the node until Land switches the zone on,
 * and after the delay the attack checker is told the attack is over. TriggerEndSkill resets the
 * phase and the zone.
 */
#include "Script/Enemy/Skill/JumpSkillModule.h"

#include <algorithm>

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/Effects/HitJuiceModule.h"
#include "Script/Character/LookAtTargetModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk::Gameplay {

void JumpSkillModule::Bind(engine::Binder<JumpSkillModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(objHitCheck));
  b.Field(BIND(vfxSmash));
  b.Field(BIND(fltDamageDelayTime)).Unit(Seconds).Min(0);
  b.Field(BIND(fltJumpTime)).Unit(Seconds).Min(0.01);
  b.Field(BIND(leapHeight)).Unit(WorldUnits);
  b.Field(BIND(leapCurve));
  b.Field(BIND(fltMinPitch)).Min(0);
  b.Field(BIND(fltMaxPitch)).Min(0);
  b.Field(BIND(audio));
  b.Field(BIND(arrClipSFX));
  b.Method(BIND(PlaySFX));
}

void JumpSkillModule::TriggerSkill() {
  if (objHitCheck) objHitCheck->SetActive(false);
  engine::GameObject* target = sensor ? sensor->GetNearest() : nullptr;
  if (!target) {
    // No flight starts without a target, so Update would never report an end; it has to be
    // reported here.
    if (attackChecker) attackChecker->OnAttackEnd();
    return;
  }
  const engine::Vec3 at = target->transform().position();
  // Fixed once per leap: a target that moves afterwards does not shift the landing point.
  posTarget = engine::Vec3(at.x, kGroundHeight, at.z);
  if (lookAtTarget) {
    lookAtTarget->ForceLookAtTarget(&target->transform());
    lookAtTarget->isPause = true;
  }
  if (objIndicator) {
    engine::Transform& marker = objIndicator->transform();
    // Detached, like the smash effect below, so it stays at the landing point while the enemy
    // flies.
    marker.SetParent(nullptr, true);
    marker.SetLocalRotation(rotInit);
    marker.SetPosition(posTarget);
  }
  if (vfxSmash) {
    vfxSmash->transform().SetParent(nullptr, true);
    vfxSmash->transform().SetPosition(posTarget);
  }
  if (objIndicator) {
    objIndicator->SetActive(true);
    Replay(tween.get());
  }
  ActivateSkill();
}

void JumpSkillModule::ActivateSkill() {
  OmenIndicationSkillModule::ActivateSkill();
  engine::Transform* node = MovedNode();
  if (!node) return;
  start_ = node->position();
  t_ = 0.f;
  phase_ = Phase::Flying;
  // The Fly call below already takes this frame's step; the stored number keeps Update from taking
  // a second one in the same frame.
  startFrame_ = engine::Time::frameCount();
  Fly();
}

void JumpSkillModule::Fly() {
  // Checked before moving, so the landing comes one call after t_ reaches 1. With a jump time of 1
  // second and frames of 0.25, the node is placed at t 0, 0.25, 0.5 and 0.75, and the fifth call
  // lands.
  if (t_ >= 1.f) {
    Land();
    return;
  }
  if (engine::Transform* node = MovedNode()) {
    engine::Vec3 p = start_ + (posTarget - start_) * std::clamp(t_, 0.f, 1.f);
    // The arc is added to the straight line: at a line height of 0.52, a curve value of 0.5 with
    // leapHeight 4 gives 2.52.
    p.y += leapCurve.Evaluate(t_) * leapHeight;
    node->SetPosition(p);
  }
  t_ += engine::Time::deltaTime() / fltJumpTime;
}

void JumpSkillModule::Land() {
  PlaySFX();
  if (objHitCheck) objHitCheck->SetActive(true);
  if (vfxSmash) vfxSmash->Play();
  if (auto* juice = GetComponentInParent<HitJuiceModule>()) juice->Land();
  phase_ = Phase::Landed;
  // Restarted on each landing, so the zone's time is counted from this touchdown.
  landedFor_ = 0.f;
}

void JumpSkillModule::Update() {
  if (engine::Time::frameCount() == startFrame_) return;
  if (phase_ == Phase::Flying) {
    Fly();
  } else if (phase_ == Phase::Landed) {
    landedFor_ += engine::Time::deltaTime();
    if (landedFor_ >= fltDamageDelayTime) {
      // Set to Idle before the call, so later Updates do not report the same end again.
      phase_ = Phase::Idle;
      if (attackChecker) attackChecker->OnAttackEnd();
    }
  }
}

void JumpSkillModule::TriggerEndSkill() {
  // Also covers an attack cut short in flight: Idle stops further steps, and the node stays where
  // the last one put it.
  phase_ = Phase::Idle;
  if (objHitCheck) objHitCheck->SetActive(false);
  OmenIndicationSkillModule::TriggerEndSkill();
}

void JumpSkillModule::PlaySFX() {
  // Without a source or clips the landing is silent, and no index is drawn for an empty list.
  if (!audio || arrClipSFX.empty()) return;
  audio->clip = arrClipSFX[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(arrClipSFX.size())))];
  audio->pitch = engine::Random::Range(fltMinPitch, fltMaxPitch);
  audio->Play();
}

}  // namespace Vesk::Gameplay
