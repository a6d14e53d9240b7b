#pragma once
// KeyboardInput: WASD and the arrow keys as walker input; Space jumps.
#include "engine/core/TypeDecl.h"
#include "engine/sensing/WalkerInput.h"

namespace engine {

class KeyboardInput : public WalkerInput {
  RUMBLE_BARE_TYPE(KeyboardInput, WalkerInput)

 public:
  float GetHorizontalMovementInput() override;
  float GetVerticalMovementInput() override;
  bool IsJumpKeyPressed() override;
};

}  // namespace engine
