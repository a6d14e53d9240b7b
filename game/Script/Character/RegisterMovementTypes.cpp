#include "GameTypes.h"
#include "Script/Character/CharacterMovementController.h"
#include "Script/Character/Effects/FootSFXPlayerModule.h"
#include "Script/Character/Effects/FootVFXPlayerModule.h"
#include "Script/Character/LookAtTargetModule.h"
#include "Script/Input/CharacterMobileJoystickInput.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterMovementTypes(engine::TypeRegistry& registry) {
  registry.Component<CharacterMobileJoystickInput>("CharacterMobileJoystickInput")
      .Field("fltMaxRadius", &CharacterMobileJoystickInput::fltMaxRadius)
      .Field("fltMaxSpeedRadius", &CharacterMobileJoystickInput::fltMaxSpeedRadius)
      .Field("fltMinSpeedRadius", &CharacterMobileJoystickInput::fltMinSpeedRadius);
  registry.Component<CharacterMovementController>("CharacterMovementController")
      .Field("mobileInput", &CharacterMovementController::mobileInput);
  registry.Component<LookAtTargetModule>("LookAtTargetModule")
      .Field("goModel", &LookAtTargetModule::goModel)
      .Field("rotEulerDefault", &LookAtTargetModule::rotEulerDefault)
      .Field("fltCheckNear", &LookAtTargetModule::fltCheckNear)
      .Field("isPause", &LookAtTargetModule::isPause);
  registry.Component<Module::FootSFXPlayerModule>("FootSFXPlayerModule")
      .Field("fltMinPitch", &Module::FootSFXPlayerModule::fltMinPitch)
      .Field("fltMaxPitch", &Module::FootSFXPlayerModule::fltMaxPitch)
      .Method("OnLeftFoot", &Module::FootSFXPlayerModule::OnLeftFoot)
      .Method("OnRightFoot", &Module::FootSFXPlayerModule::OnRightFoot);
  registry.Component<Module::FootVFXPlayerModule>("FootVFXPlayerModule")
      .Method("OnLeftFoot", &Module::FootVFXPlayerModule::OnLeftFoot)
      .Method("OnRightFoot", &Module::FootVFXPlayerModule::OnRightFoot);
}

}  // namespace Vesk
