#include "Script/Enemy/Skill/DashSkillModule.h"

#include <algorithm>

#include "Script/Character/AttackCheckerModule.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk::Gameplay {

void DashSkillModule::Bind(engine::Binder<DashSkillModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltDashRange)).Unit(WorldUnits).Min(0);
  b.Field(BIND(fltDashTime)).Unit(Seconds).Min(0.01);
  b.Field(BIND(transRotCheck));
}

void DashSkillModule::ActivateSkill() {
  if (objIndicator) objIndicator->transform().SetParent(nullptr, true);
  OmenIndicationSkillModule::ActivateSkill();
  engine::Transform* node = MovedNode();
  if (!node) return;
  start_ = node->position();
  const engine::Vec3 direction = transRotCheck ? transRotCheck->forward() : node->forward();
  end_ = start_ + direction * fltDashRange;
  t_ = 0.f;
  isDashing_ = true;
  startFrame_ = engine::Time::frameCount();
  Step();
}

// One frame of the rush: the last position set is the one for the last t below 1.
void DashSkillModule::Step() {
  if (engine::Transform* node = MovedNode()) node->SetPosition(start_ + (end_ - start_) * std::clamp(t_, 0.f, 1.f));
  t_ += engine::Time::deltaTime() / fltDashTime;
  if (t_ < 1.f) return;
  isDashing_ = false;
  if (attackChecker) attackChecker->OnAttackEnd();
}

void DashSkillModule::Update() {
  if (isDashing_ && engine::Time::frameCount() != startFrame_) Step();
}

// An attack ended early (a killing hit) stops the rush where it is.
void DashSkillModule::TriggerEndSkill() {
  isDashing_ = false;
  OmenIndicationSkillModule::TriggerEndSkill();
}

}  // namespace Vesk::Gameplay
