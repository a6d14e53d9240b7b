#include "GameTypes.h"
#include "Script/Character/CharacterMovementController.h"
#include "engine/animation/Animator.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Effects/FootSFXPlayerModule.h"
#include "Script/Character/Effects/FootVFXPlayerModule.h"
#include "Script/Character/LookAtTargetModule.h"
#include "Script/Input/CharacterMobileJoystickInput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/sensing/DetectionSensor.h"
#include "engine/ui/RectTransform.h"

namespace Vesk {

using namespace Gameplay;

namespace {

void RegisterFootsteps(engine::TypeRegistry& registry) {
  using Module::FootSFXPlayerModule;
  using Module::FootVFXPlayerModule;
  registry.Component<FootSFXPlayerModule>("FootSFXPlayerModule")
      .Field("fltMinPitch", &FootSFXPlayerModule::fltMinPitch)
      .Field("fltMaxPitch", &FootSFXPlayerModule::fltMaxPitch)
      .Field("arrClipFootSteps", &FootSFXPlayerModule::arrClipFootSteps)
      .Field("audioLeftFoot", &FootSFXPlayerModule::audioLeftFoot)
      .Field("audioRightFoot", &FootSFXPlayerModule::audioRightFoot)
      .Method("OnLeftFoot", &FootSFXPlayerModule::OnLeftFoot)
      .Method("OnRightFoot", &FootSFXPlayerModule::OnRightFoot);
  registry.Component<FootVFXPlayerModule>("FootVFXPlayerModule")
      .Field("vfxFootLeft", &FootVFXPlayerModule::vfxFootLeft)
      .Field("vfxFootRight", &FootVFXPlayerModule::vfxFootRight)
      .Method("OnLeftFoot", &FootVFXPlayerModule::OnLeftFoot)
      .Method("OnRightFoot", &FootVFXPlayerModule::OnRightFoot);
}

}  // namespace

void RegisterMovementTypes(engine::TypeRegistry& registry) {
  using Joystick = CharacterMobileJoystickInput;
  registry.Component<Joystick, engine::WalkerInput>("CharacterMobileJoystickInput")
      .Field("rectTransJoystickParent", &Joystick::rectTransJoystickParent)
      .Field("rectTransAnalog", &Joystick::rectTransAnalog)
      .Field("fltMaxRadius", &Joystick::fltMaxRadius)
      .Field("fltMaxSpeedRadius", &Joystick::fltMaxSpeedRadius)
      .Field("fltMinSpeedRadius", &Joystick::fltMinSpeedRadius)
      .Field("fltHorizontalPosition", &Joystick::fltHorizontalPosition)
      .Field("fltVerticalPosition", &Joystick::fltVerticalPosition)
      .Field("fltDistance", &Joystick::fltDistance)
      .Field("firstCenterPoint", &Joystick::firstCenterPoint)
      .Field("posMouse", &Joystick::posMouse)
      .Field("offsetFromCenter", &Joystick::offsetFromCenter)
      .Field("clampedPosition", &Joystick::clampedPosition);
  registry.Component<CharacterMovementController, engine::CharacterWalker>("CharacterMovementController")
      .Field("status", &CharacterMovementController::status)
      .Field("mobileInput", &CharacterMovementController::mobileInput)
      .Field("keyboardInput", &CharacterMovementController::keyboardInput)
      .Field("animator", &CharacterMovementController::animator)
      .Field("strMoveBoolName", &CharacterMovementController::strMoveBoolName);
  registry.Component<LookAtTargetModule>("LookAtTargetModule")
      .Field("goModel", &LookAtTargetModule::goModel)
      .Field("sensor", &LookAtTargetModule::sensor)
      .Field("rotEulerDefault", &LookAtTargetModule::rotEulerDefault)
      .Field("fltCheckNear", &LookAtTargetModule::fltCheckNear)
      .Field("isPause", &LookAtTargetModule::isPause)
      .Field("status", &LookAtTargetModule::status)
      .Field("goTarget", &LookAtTargetModule::goTarget)
      .Field("rotFlag", &LookAtTargetModule::rotFlag)
      .Field("rotOldFlag", &LookAtTargetModule::rotOldFlag)
      .Field("fltNearCounter", &LookAtTargetModule::fltNearCounter)
      .Method("ForceLookAtTarget", static_cast<void (LookAtTargetModule::*)()>(&LookAtTargetModule::ForceLookAtTarget));
  RegisterFootsteps(registry);
}

}  // namespace Vesk
