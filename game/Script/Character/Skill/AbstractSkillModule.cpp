#include "Script/Character/Skill/AbstractSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/UI/PowerUpSmallIcon.h"
#include "Script/UI/SmallIconManager.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk::Gameplay {

void AbstractSkillModule::Bind(engine::Binder<AbstractSkillModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(attackChecker));
  b.Field(BIND(sensor));
  b.Field(BIND(doHidePlayerHUD));
  b.Field(BIND(fltChance)).Min(0);
}

void AbstractSkillModule::CheckChanceIsPercent(const AbstractSkillModule& skill, std::vector<std::string>& problems) {
  if (skill.fltChance > 100.f)
    problems.push_back("fltChance " + std::to_string(skill.fltChance) + " is a chance in percent, above 100");
}

void AbstractSkillModule::Start() {
  // Icons are matched by name: the skill object's name contains its icon's name.
  UI::SmallIconManager* icons = UI::SmallIconManager::instance.get();
  smallIcon = icons ? icons->GetIcon(gameObject().name()) : nullptr;
}

bool AbstractSkillModule::CheckTarget() { return sensor && sensor->GetNearest() != nullptr; }

bool AbstractSkillModule::CheckChance() { return engine::Random::Range(0.f, 100.f) < fltChance; }

void AbstractSkillModule::TriggerSkill() {
  if (doHidePlayerHUD && CharacterController::instance) CharacterController::instance->SetHud(false);
}

void AbstractSkillModule::TriggerEndSkill() {
  if (doHidePlayerHUD && CharacterController::instance) CharacterController::instance->SetHud(true);
}

void AbstractSkillModule::SetIconCooldown(float ratio) {
  if (!smallIcon) return;
  // A zero or negative period would give an infinite or negative fill; the mask only knows 0..1.
  if (!(ratio >= 0.f)) ratio = 0.f;
  smallIcon->SetCooldown(ratio > 1.f ? 1.f : ratio);
}

void AbstractSkillModule::MarkCritical() {
  if (attackChecker) attackChecker->SetCritical(true);
}

void AbstractSkillModule::EndThroughDriver() {
  if (attackChecker && attackChecker->GetSelectedSkill() == this)
    attackChecker->OnAttackEnd();
  else
    TriggerEndSkill();
}

}  // namespace Vesk::Gameplay
