#pragma once
// CharacterMovementController: feeds the character walker the character's movement speed and
// its two input sources (the on-screen joystick and the keyboard).
#include <string>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"
#include "engine/sensing/CharacterWalker.h"

namespace engine {
class Animator;
}

namespace Vesk::Gameplay {

class CharacterMobileJoystickInput;
class CharacterStatusModule;

class CharacterMovementController : public engine::CharacterWalker {
  RUMBLE_TYPE(CharacterMovementController, engine::CharacterWalker)

 public:
  engine::Ref<CharacterStatusModule> status;  // found on the object or an ancestor
  engine::Ref<CharacterMobileJoystickInput> mobileInput;
  engine::Ref<engine::WalkerInput> keyboardInput;  // optional
  // Optional: the animator told whether the character walks, so that the walk animation (and the
  // footsteps its events play) runs only while it moves.
  engine::Ref<engine::Animator> animator;
  std::string strMoveBoolName;  // animation boolean; empty: no animator is told

  void Awake() override;
  void Start() override;
  void Update() override;
  float GetMovementSpeed() const override;

 protected:
  // No input moves a character that is dead or whose play is stopped (before the start, paused,
  // after the end). The joystick zeroes itself then; the keyboard does not, so this holds both.
  engine::Vec2 ReadInput() override;
};

}  // namespace Vesk::Gameplay
