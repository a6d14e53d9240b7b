#include "Script/Character/LookAtTargetModule.h"

#include <cmath>

#include "Script/Character/CharacterStatusModule.h"
#include "Script/Manager/GameManager.h"
#include "engine/core/Time.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk::Gameplay {

namespace {

float ClampedMove(float from, float to, float maxDelta) {
  float delta = to - from;
  return delta > 0.f ? from + std::min(delta, maxDelta) : from - std::min(-delta, maxDelta);
}

// Turns the vector `from` toward `to` by at most `maxRadians` and changes its length by at most
// `maxLength`, as the common engines' vector rotate-towards does.
engine::Vec3 RotateVectorTowards(const engine::Vec3& from, const engine::Vec3& to, float maxRadians,
                                 float maxLength) {
  constexpr float kEpsilon = 1e-5f;
  float fromLength = glm::length(from);
  float toLength = glm::length(to);
  if (fromLength < kEpsilon || toLength < kEpsilon) return engine::MoveTowards(from, to, maxLength);
  engine::Vec3 a = from / fromLength;
  engine::Vec3 b = to / toLength;
  float dot = glm::dot(a, b);
  if (dot > 1.f - kEpsilon) return engine::MoveTowards(from, to, maxLength);
  engine::Vec3 axis;
  float angle;
  if (dot < -1.f + kEpsilon) {
    // Opposite directions: any axis at right angles will do.
    axis = std::fabs(a.x) < 0.9f ? glm::normalize(glm::cross(a, engine::kRight))
                                 : glm::normalize(glm::cross(a, engine::kUp));
    angle = maxRadians;
  } else {
    axis = glm::normalize(glm::cross(a, b));
    angle = std::min(maxRadians, std::acos(dot));
  }
  return glm::angleAxis(angle, axis) * a * ClampedMove(fromLength, toLength, maxLength);
}

}  // namespace

void LookAtTargetModule::Awake() {
  if (!status) status = GetComponentInParent<CharacterStatusModule>(true);
}

void LookAtTargetModule::Update() {
  if ((status && status->isDead) || !GameManager::instance || !GameManager::instance->isGamePlay || isPause)
    return;
  ChooseTarget();
  rotFlag = goTarget ? engine::Vec3(0.f, YawToward(*goTarget), 0.f) : rotEulerDefault;
  if (!goModel) return;
  engine::Transform& model = goModel->transform();
  rotOldFlag = model.eulerAngles();
  // Faster characters turn faster.
  float step = engine::Time::deltaTime() * (status ? status->fltMoveSpeed : 0.f) * 100.f;
  model.SetEulerAngles(RotateVectorTowards(rotOldFlag, rotFlag, step, step));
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
  if (glm::length(direction) < 1e-5f) return goModel ? goModel->transform().eulerAngles().y : 0.f;
  return engine::EulerFromQuat(engine::LookRotation(direction)).y;
}

void LookAtTargetModule::ForceLookAtTarget(engine::Transform* target) {
  goTarget = target ? &target->gameObject() : nullptr;
  ForceLookAtTarget();
}

void LookAtTargetModule::ForceLookAtTarget() {
  if (!goTarget || !goModel) return;
  engine::Transform& model = goModel->transform();
  model.LookAt(goTarget->transform().position());
  model.SetEulerAngles(engine::Vec3(0.f, model.eulerAngles().y, 0.f));
}

}  // namespace Vesk::Gameplay
