#pragma once
// LookAtTargetModule: keeps turning the model toward the nearest detected target, holding a
// chosen target for fltCheckNear seconds, or back to a default facing without one.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class LookAtTargetModule : public engine::Component {
  RUMBLE_TYPE(LookAtTargetModule, engine::Component)

 public:
  engine::Ref<engine::GameObject> goModel;
  engine::Ref<engine::DetectionSensor> sensor;
  engine::Vec3 rotEulerDefault{0.f};  // degrees: the facing without a target
  float fltCheckNear = 1.f;           // seconds a chosen target stays chosen
  bool isPause = false;               // suspends the module

  // Found at creation and kept while it runs.
  engine::Ref<CharacterStatusModule> status;  // on the object or an ancestor
  engine::Ref<engine::GameObject> goTarget;
  engine::Vec3 rotFlag{0.f};     // degrees the model turns toward
  engine::Vec3 rotOldFlag{0.f};  // scratch copy of the model's angles
  float fltNearCounter = 0.f;    // seconds before the next look-up

  void Awake() override;
  void Update() override;

  // Makes the marker's object the target and snaps the model to face it.
  void ForceLookAtTarget(engine::Transform* target);
  // Snaps the model to face the current target at once (yaw only).
  void ForceLookAtTarget();

 private:
  void ChooseTarget();
  // Degrees about Y that would make the model look straight at the target.
  float YawToward(const engine::GameObject& target) const;
};

}  // namespace Vesk::Gameplay
