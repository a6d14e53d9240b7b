/*
 * Drives an enemy's attacks from one countdown. Update runs it down and then calls
 * CheckSkillTarget, which either hands a skill to TriggerAttack or sets a short wait.
 */
#include "Script/Enemy/EnemyAttackCheckerModule.h"

#include <algorithm>

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"
#include "Script/Manager/GameManager.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"

namespace Vesk::Gameplay {

void EnemyAttackCheckerModule::Bind(engine::Binder<EnemyAttackCheckerModule>& b) { b.Method(BIND(ActivateSkill)); }

void EnemyAttackCheckerModule::Start() {
  AttackCheckerModule::Start();
  // A controller that is already set is kept.
  if (!enemyController) enemyController = GetComponentInParent<EnemyController>(true);
}

void EnemyAttackCheckerModule::Update() {
  RUMBLE_CHECK(enemyController);  // an enemy's attack driver stands under its root
  // These returns come before the countdown, so the cool-down stands still until the enemy is
  // started and while play is paused.
  if (!enemyController->isInit) return;
  if (!status || status->isDead || !isCharacter) return;
  if (!GameManager::instance || !GameManager::instance->isGamePlay) return;
  if (fltAttackCountDown > 0.f) {
    fltAttackCountDown -= engine::Time::deltaTime();
    if (fltAttackCountDown <= 0.f && vfxAttackReady) vfxAttackReady->Play();
    // The frame that reaches zero only plays the ready effect; the search for a skill waits for
    // the next frame.
    return;
  }
  CheckSkillTarget();
}

void EnemyAttackCheckerModule::CheckSkillTarget() {
  for (auto& skill : arrSkills) {
    // The chance is rolled only for a skill whose target check passed, and list order decides
    // between several that could start.
    if (skill && skill->CheckTarget() && skill->CheckChance()) {
      TriggerAttack(skill.get());
      return;
    }
  }
  // An attack delay of 2 seconds gives a wait of 0.5, and a missing status gives 0.1.
  fltAttackCountDown = std::clamp(status ? status->fltAttackDelay : 0.f, kMinLookAgain, kMaxLookAgain);
}

void EnemyAttackCheckerModule::TriggerAttack(AbstractSkillModule* _skill) {
  SetSelectedSkill(_skill);
  // Called with null, this takes the first skill whose chance roll passes, without a target check.
  if (!_skill) {
    for (auto& skill : arrSkills) {
      if (skill && skill->CheckChance()) {
        SetSelectedSkill(skill.get());
        break;
      }
    }
  }
  // Held before the skill starts: a skill that ends in its own start step (a jump that lost its
  // target) then leaves the driver idle with its real cool-down.
  isAttacking = true;
  fltAttackCountDown = kAttackInProgress;
  if (AbstractSkillModule* selected = GetSelectedSkill()) selected->TriggerSkill();
}

void EnemyAttackCheckerModule::ActivateSkill() {
  // The cast gives null for any other kind of skill or for none, so a stray event does nothing.
  if (auto* omen = dynamic_cast<OmenIndicationSkillModule*>(GetSelectedSkill())) omen->ActivateSkill();
}

}  // namespace Vesk::Gameplay
