/*
 * Gives skills their default target test, chance roll, HUD hiding and cool-down report, for
 * derived skills to extend. TriggerSkill and TriggerEndSkill form a pair: both read
 * doHidePlayerHUD, so clearing the flag between them would leave the HUD hidden, and an override
 * that drops the base call loses the HUD handling.
 */
#include "Script/Character/Skill/AbstractSkillModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "engine/core/EventBus.h"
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

// Only the upper limit is tested here, because Bind already gives the field a minimum of 0.
void AbstractSkillModule::CheckChanceIsPercent(const AbstractSkillModule& skill, std::vector<std::string>& problems) {
  if (skill.fltChance > 100.f)
    problems.push_back("fltChance " + std::to_string(skill.fltChance) + " is a chance in percent, above 100");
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
  // A zero or negative period would give an infinite or negative fill; the mask only knows 0..1.
  if (!(ratio >= 0.f)) ratio = 0.f;
  // The negated test above also sends NaN, as from 0 / 0, to 0; a ratio of 1.7 or infinity ends up
  // as 1.
  engine::EventBus::Raise(SkillCooldownChanged{gameObject().name(), ratio > 1.f ? 1.f : ratio});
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
