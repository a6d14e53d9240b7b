#pragma once
// CharacterMovementController: feeds the character walker the character's movement speed and
// its two input sources (the on-screen joystick and the keyboard).
#include "Script/EngineFwd.h"
#include "engine/sensing/CharacterWalker.h"

namespace Vesk::Gameplay {

class CharacterMobileJoystickInput;
class CharacterStatusModule;

class CharacterMovementController : public engine::CharacterWalker {
 public:
  engine::Ref<CharacterStatusModule> status;  // found on the object or an ancestor
  engine::Ref<CharacterMobileJoystickInput> mobileInput;
  engine::Ref<engine::WalkerInput> keyboardInput;  // optional

  void Awake() override;
  void Start() override;
  void Update() override;
  float GetMovementSpeed() const override;
};

}  // namespace Vesk::Gameplay
