/*
 * Provides the shared steps of skills that warn before they strike. TriggerSkill turns the enemy,
 * freezes its facing and shows the marker; ActivateSkill plays the release effect and animation;
 * TriggerEndSkill undoes the freeze and hides the marker. Derived skills replace or extend these
 * steps and use MovedNode to find what to move. The marker's pose saved in Start is shared by all
 * later uses.
 */
#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/LookAtTargetModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk::Gameplay {

void OmenIndicationSkillModule::Bind(engine::Binder<OmenIndicationSkillModule>& b) {
  b.Field(BIND(animator));
  b.Field(BIND(strTrigger));
  b.Field(BIND(objIndicator));
  b.Field(BIND(tween));
  b.Field(BIND(vfxAttackTrigger));
  b.Field(BIND(lookAtTarget));
  // TriggerSkill here does not go on to the release, so ActivateSkill is bound as a method and can
  // be started separately.
  b.Method(BIND(ActivateSkill));
}

// Enemy skills have no HUD icon to look up; they only remember where the marker was placed.
void OmenIndicationSkillModule::Start() {
  if (!objIndicator) return;
  rotInit = objIndicator->transform().localRotation();
  posInit = objIndicator->transform().localPosition();
}

void OmenIndicationSkillModule::FaceTargetAndFreeze() {
  if (!lookAtTarget) return;
  // The facing module may not have chosen yet; the skill's own sensor knows who is in reach.
  engine::GameObject* seen = sensor ? sensor->GetNearest() : nullptr;
  // The sensor's choice is used only when the facing module has no target; otherwise its existing
  // target stands.
  if (!lookAtTarget->goTarget && seen)
    lookAtTarget->ForceLookAtTarget(&seen->transform());
  else
    lookAtTarget->ForceLookAtTarget();
  lookAtTarget->isPause = true;
}

void OmenIndicationSkillModule::Replay(engine::TweenAnimation* warning) {
  if (!warning) return;
  // Rewinding makes a warning that has already played run again from its start.
  warning->DORewind();
  warning->DOPlay();
}

engine::Transform* OmenIndicationSkillModule::MovedNode() const {
  // The node moved is the one that carries the facing module, which need not be this skill's own
  // object. Callers must handle null.
  return lookAtTarget ? &lookAtTarget->transform() : nullptr;
}

void OmenIndicationSkillModule::TriggerSkill() {
  AbstractSkillModule::TriggerSkill();
  FaceTargetAndFreeze();
  if (!objIndicator) return;
  engine::Transform& marker = objIndicator->transform();
  // A derived skill may have detached the marker during the last attack, so it is attached again
  // and put back into its saved pose.
  marker.SetParent(&transform(), false);
  marker.SetLocalPosition(posInit);
  marker.SetLocalRotation(rotInit);
  objIndicator->SetActive(true);
  Replay(tween.get());
}

void OmenIndicationSkillModule::ActivateSkill() {
  if (vfxAttackTrigger) vfxAttackTrigger->Play();
  if (animator) animator->SetTrigger(strTrigger);
}

void OmenIndicationSkillModule::TriggerEndSkill() {
  // This releases the freeze set at the start of the attack; an override that leaves out this base
  // call would keep the enemy from turning.
  if (lookAtTarget) lookAtTarget->isPause = false;
  if (attackChecker) attackChecker->ResetAllCollider();
  if (objIndicator) objIndicator->SetActive(false);
  AbstractSkillModule::TriggerEndSkill();
}

}  // namespace Vesk::Gameplay
