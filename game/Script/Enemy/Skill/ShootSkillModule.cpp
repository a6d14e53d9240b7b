/*
 * Fires a fan of pooled bullets and then lets the attack end after a delay. TriggerSkill shows the
 * base marker and the extra ones, TriggerAnimation runs the base release, and ActivateSkill goes
 * straight to ActivateShoot, which asks poolBullet for one copy per angle and schedules EndAttack.
 * TriggerEndSkill cancels that pending call before it runs the base end and hides the extra
 * markers.
 */
#include "Script/Enemy/Skill/ShootSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/Skill/BulletModule.h"
#include "Script/Enemy/Skill/CurveBulletModule.h"
#include "Script/Module/PoolerContainer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/motion/TweenAnimation.h"

namespace Vesk::Gameplay {

void ShootSkillModule::Bind(engine::Binder<ShootSkillModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(arrObjIndicator));
  b.Field(BIND(arrTween));
  b.Field(BIND(fltDelayEnd)).Unit(Seconds).Min(0);
  b.Field(BIND(arrFloatAngle)).Unit(Degrees).Range(-360, 360);
  b.Field(BIND(poolBullet));
  b.Method(BIND(TriggerAnimation));
  b.Method(BIND(EndAttack));
  b.Check([](const ShootSkillModule& s, std::vector<std::string>& problems) {
    if (s.arrTween.size() < s.arrObjIndicator.size())
      problems.push_back("arrTween: fewer warning animations than arrObjIndicator has markers");
  });
}

void ShootSkillModule::ShowExtraMarkers() {
  // Entry i of arrTween belongs to marker i. A marker without a tween still shows, and tweens past
  // the last marker are not played.
  for (std::size_t i = 0; i < arrObjIndicator.size(); ++i) {
    if (arrObjIndicator[i]) arrObjIndicator[i]->SetActive(true);
    if (i < arrTween.size()) Replay(arrTween[i].get());
  }
}

void ShootSkillModule::TriggerSkill() {
  OmenIndicationSkillModule::TriggerSkill();
  ShowExtraMarkers();
}

// The qualified call matters: a plain ActivateSkill would dispatch to the override and fire the
// bullets instead.
void ShootSkillModule::TriggerAnimation() { OmenIndicationSkillModule::ActivateSkill(); }

void ShootSkillModule::ActivateSkill() { ActivateShoot(); }

void ShootSkillModule::ActivateShoot() {
  engine::Transform* facing = transform().parent();
  const engine::Vec3 euler = facing ? facing->eulerAngles() : engine::Vec3(0.f);
  CharacterStatusModule* shooter = GetComponentInParent<CharacterStatusModule>(true);
  for (float angle : arrFloatAngle) {
    engine::GameObject* copy = poolBullet ? poolBullet->Pop(false) : nullptr;
    BulletModule* bullet = copy ? copy->GetComponent<BulletModule>() : nullptr;
    if (!bullet) continue;
    // With a facing of 90 degrees, the angles -30, 0 and 30 give 60, 90 and 120; with no parent
    // they count from zero.
    rotTemp = engine::Vec3(euler.x, euler.y + angle, euler.z);
    bullet->Initialize(engine::QuatFromEuler(rotTemp), poolBullet->transform().position(), shooter);
  }
  // Scheduled even when the pool gave no usable bullet, so an empty shot still reaches EndAttack.
  Invoke("EndAttack", fltDelayEnd);
}

void ShootSkillModule::EndAttack() {
  if (attackChecker) attackChecker->OnAttackEnd();
}

void ShootSkillModule::TriggerEndSkill() {
  // An attack ended early must not have its delayed end cut the next one short.
  CancelInvoke("EndAttack");
  OmenIndicationSkillModule::TriggerEndSkill();
  for (auto& marker : arrObjIndicator)
    if (marker) marker->SetActive(false);
}

void ShootSkillModule::LaunchShell(const engine::Vec3& at) {
  engine::GameObject* copy = poolBullet ? poolBullet->Pop(false) : nullptr;
  if (CurveBulletModule* shell = copy ? copy->GetComponent<CurveBulletModule>() : nullptr) shell->Initialize(at);
}

}  // namespace Vesk::Gameplay
