#pragma once
// MoveTowardPlayerModule: the enemy's movement input. It steers at full strength toward the
// nearest detected target on world X and Z, and gives no input when the target is within the
// stop range, while the enemy attacks, when play is stopped, when the player is dead, or before
// the enemy's room has started it: a risen room's enemies wait on their own floor, or they would
// walk through the open doorway and stand beside the fighter, unable to hit back.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"
#include "engine/sensing/WalkerInput.h"

namespace Vesk::Gameplay {

class AttackCheckerModule;
class EnemyController;

class MoveTowardPlayerModule : public engine::WalkerInput {
  RUMBLE_TYPE(MoveTowardPlayerModule, engine::WalkerInput)

 public:
  float fltStopRange = 2.f;
  engine::Ref<engine::DetectionSensor> sensor;

  engine::Ref<engine::GameObject> goTarget;
  engine::Ref<AttackCheckerModule> attackChecker;  // found on this object or below
  engine::Ref<EnemyController> enemy;              // found on this object or above; absent: always awake
  float fltHorizontalPosition = 0.f;
  float fltVerticalPosition = 0.f;

  void Awake() override;
  void Update() override;
  float GetHorizontalMovementInput() override { return fltHorizontalPosition; }
  float GetVerticalMovementInput() override { return fltVerticalPosition; }
  bool IsJumpKeyPressed() override { return false; }

 private:
  bool ShouldMove() const;
};

}  // namespace Vesk::Gameplay
