#pragma once
// TrapAttackCheckerModule: the attacker behind a trap's hit colliders (and a shell's blast zone):
// a fixed power without critical hits and a fixed push, and no attack loop of its own.
#include "Script/Character/AttackCheckerModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class TrapAttackCheckerModule : public AttackCheckerModule {
  RUMBLE_TYPE(TrapAttackCheckerModule, AttackCheckerModule)

 public:
  float fltPower = 10.f;      // health points per hit
  float fltKnockback = 10.f;  // push given to the target

  float getFltKnockback() override { return fltKnockback; }
  float getFltPower() override { return fltPower; }
  void Update() override {}
};

}  // namespace Vesk::Gameplay
