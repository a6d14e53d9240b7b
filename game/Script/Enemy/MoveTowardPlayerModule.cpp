/*
 * Turns the nearest detected target into a pair of axis values once per frame. Update refreshes
 * the target, lets ShouldMove veto the step, then stores the two values, which the getters in the
 * header hand to whoever reads the walker input.
 */
#include "Script/Enemy/MoveTowardPlayerModule.h"

#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Manager/GameManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk::Gameplay {

void MoveTowardPlayerModule::Bind(engine::Binder<MoveTowardPlayerModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(fltStopRange)).Unit(WorldUnits).Min(0);
  b.Field(BIND(sensor));
}

void MoveTowardPlayerModule::Awake() {
  attackChecker = GetComponentInChildren<AttackCheckerModule>(true);
  enemy = GetComponentInParent<EnemyController>(true);
}

bool MoveTowardPlayerModule::ShouldMove() const {
  if (!GameManager::instance || !GameManager::instance->isGamePlay) return false;
  if (enemy && !enemy->isInit) return false;
  engine::GameObject* target = goTarget.get();
  if (!target) return false;
  // The distance covers all three axes, so a height difference counts toward the stop range too.
  if (glm::distance(transform().position(), target->transform().position()) < fltStopRange) return false;
  CharacterController* player = CharacterController::instance.get();
  if (player && player->status && player->status->isDead) return false;
  return !attackChecker || !attackChecker->isAttacking;
}

void MoveTowardPlayerModule::Update() {
  goTarget = sensor ? sensor->GetNearest() : nullptr;
  if (!ShouldMove()) {
    fltHorizontalPosition = fltVerticalPosition = 0.f;
    return;
  }
  // goTarget cannot be null here, since ShouldMove returns false without one.
  const engine::Vec3 offset = goTarget->transform().position() - transform().position();
  // Only the sign of each offset is kept: an offset of 3 on X and -0.5 on Z gives 1 and -1, full
  // input on both axes.
  fltHorizontalPosition = offset.x >= 0.f ? 1.f : -1.f;
  fltVerticalPosition = offset.z >= 0.f ? 1.f : -1.f;
}

}  // namespace Vesk::Gameplay
