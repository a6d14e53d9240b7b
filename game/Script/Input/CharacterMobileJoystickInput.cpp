#include "Script/Input/CharacterMobileJoystickInput.h"

namespace Vesk::Gameplay {

void CharacterMobileJoystickInput::Update() {}

}  // namespace Vesk::Gameplay
