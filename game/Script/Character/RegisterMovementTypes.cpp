/*
 * Enters the types for moving, joystick input, facing a target and foot, hit and dust effects in
 * the caller's registry.
 */
#include "GameTypes.h"
#include "Script/Character/CharacterMovementController.h"
#include "Script/Character/Effects/FootSFXPlayerModule.h"
#include "Script/Character/Effects/FootVFXPlayerModule.h"
#include "Script/Character/Effects/HitJuiceModule.h"
#include "Script/Character/Effects/RunDustModule.h"
#include "Script/Character/LookAtTargetModule.h"
#include "Script/Input/CharacterMobileJoystickInput.h"
#include "Script/Input/JoystickHintModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterMovementTypes(engine::TypeRegistry& registry) {
  registry.Register<CharacterMobileJoystickInput>();
  registry.Register<JoystickHintModule>();
  registry.Register<CharacterMovementController>();
  registry.Register<LookAtTargetModule>();
  // The using directive opens Gameplay but not the namespace Module, so these types need the
  // qualifier, while HitJuiceModule does without it.
  registry.Register<Module::FootSFXPlayerModule>();
  registry.Register<Module::FootVFXPlayerModule>();
  registry.Register<HitJuiceModule>();
  registry.Register<Module::RunDustModule>();
}

}  // namespace Vesk
