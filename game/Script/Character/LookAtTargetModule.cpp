/*
 * Turns a model about the vertical axis toward a target taken from the sensor, or toward a default
 * facing. Each frame Update lets ChooseTarget settle goTarget, derives the wanted angles from it
 * and turns the model by a limited step. ForceLookAtTarget skips that step limit and snaps at
 * once.
 */
#include "Script/Character/LookAtTargetModule.h"

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Manager/GameManager.h"
#include "Script/Module/VectorMath.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk::Gameplay {

void LookAtTargetModule::Bind(engine::Binder<LookAtTargetModule>& b) {
  using enum engine::FieldUnit;
  b.Field(BIND(goModel));
  b.Field(BIND(sensor));
  b.Field(BIND(rotEulerDefault)).Unit(Degrees);
  b.Field(BIND(fltCheckNear)).Unit(Seconds).Min(0);
  b.Field(BIND(isPause));
  // The cast picks the overload without arguments, since the name alone is ambiguous.
  b.Method("ForceLookAtTarget", static_cast<void (Self::*)()>(&Self::ForceLookAtTarget));
}

void LookAtTargetModule::Awake() { status = GetComponentInParent<CharacterStatusModule>(true); }

void LookAtTargetModule::Update() {
  // Returning before ChooseTarget also freezes the hold countdown, so a pause does not use it up.
  if ((status && status->isDead) || !GameManager::instance || !GameManager::instance->isGamePlay || isPause) return;
  ChooseTarget();
  rotFlag = goTarget ? engine::Vec3(0.f, YawToward(*goTarget), 0.f) : rotEulerDefault;
  if (!goModel) return;
  engine::Transform& model = goModel->transform();
  rotOldFlag = model.eulerAngles();
  // Faster characters turn faster.
  float step = engine::Time::deltaTime() * (status ? status->fltMoveSpeed : 0.f) * 100.f;
  // At move speed 3 and a 0.02 s frame the step is 0.02 * 3 * 100 = 6; without a status it is 0.
  model.SetEulerAngles(Module::RotateTowards(rotOldFlag, rotFlag, step, step));
}

void LookAtTargetModule::ChooseTarget() {
  if (goTarget) {
    if (fltNearCounter > 0.f) {
      fltNearCounter -= engine::Time::deltaTime();
      return;
    }
    fltNearCounter = fltCheckNear;
  }
  // Without a target the sensor is asked every frame until it finds one.
  goTarget = sensor ? sensor->GetNearest() : nullptr;
}

float LookAtTargetModule::YawToward(const engine::GameObject& target) const {
  engine::Vec3 from = goModel ? goModel->transform().position() : transform().position();
  engine::Vec3 direction = target.transform().position() - from;
  // A target on the same spot gives no direction to look along, so the present yaw is kept.
  if (glm::length(direction) < 1e-5f) return goModel ? goModel->transform().eulerAngles().y : 0.f;
  return engine::EulerFromQuat(engine::LookRotation(direction)).y;
}

void LookAtTargetModule::ForceLookAtTarget(engine::Transform* target) {
  // A null marker clears the target, and the snap then does nothing.
  goTarget = target ? &target->gameObject() : nullptr;
  ForceLookAtTarget();
}

void LookAtTargetModule::ForceLookAtTarget() {
  if (!goTarget || !goModel) return;
  engine::Transform& model = goModel->transform();
  model.LookAt(goTarget->transform().position());
  // LookAt also tilts the model when the target is higher or lower; only the yaw is kept.
  model.SetEulerAngles(engine::Vec3(0.f, model.eulerAngles().y, 0.f));
}

}  // namespace Vesk::Gameplay
