#pragma once
// WalkerInput: a source of movement input that a CharacterWalker reads every fixed step
// (a joystick, the keyboard, an enemy's chase logic). Values run from -1 to 1.
#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class WalkerInput : public Component {
  RUMBLE_BARE_TYPE(WalkerInput, Component)

 public:
  virtual float GetHorizontalMovementInput() = 0;  // -1 left … 1 right
  virtual float GetVerticalMovementInput() = 0;    // -1 back … 1 forward
  virtual bool IsJumpKeyPressed() = 0;
};

}  // namespace engine
