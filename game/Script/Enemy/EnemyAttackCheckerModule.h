#pragma once
// EnemyAttackCheckerModule: the enemy's attack loop. Every attack is a skill: after its cool-down
// it starts the first skill whose target check and chance roll pass, holds further attacks until
// the skill ends through OnAttackEnd, and looks again shortly when nothing started.
#include "Script/Character/AttackCheckerModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class EnemyController;

class EnemyAttackCheckerModule : public AttackCheckerModule {
  RUMBLE_TYPE(EnemyAttackCheckerModule, AttackCheckerModule)

 public:
  // Bounds of the short wait after a pass that started nothing.
  static constexpr float kMinLookAgain = 0.1f;  // seconds
  static constexpr float kMaxLookAgain = 0.5f;  // seconds

  engine::Ref<EnemyController> enemyController;  // found on this object or above, first frame

  void Start() override;
  void Update() override;
  void CheckSkillTarget() override;
  void TriggerAttack(AbstractSkillModule* _skill) override;
  // The moment the selected warning skill releases its blow; called by animation and level events.
  virtual void ActivateSkill();
};

}  // namespace Vesk::Gameplay
