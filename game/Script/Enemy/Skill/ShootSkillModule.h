#pragma once
// ShootSkillModule: a fan of straight bullets, one per angle of arrFloatAngle around the
// shooter's facing, all from the muzzle (the bullet pool's node). Its start shows the warning
// and the extra lane markers; TriggerAnimation releases the shot animation, whose event fires
// (ActivateSkill); the attack ends fltDelayEnd seconds after firing.
#include <vector>

#include "Script/Enemy/Skill/OmenIndicationSkillModule.h"

namespace Vesk::Module {
class PoolerContainer;
}

namespace Vesk::Gameplay {

class ShootSkillModule : public OmenIndicationSkillModule {
  RUMBLE_TYPE(ShootSkillModule, OmenIndicationSkillModule)

 public:
  std::vector<engine::Ref<engine::GameObject>> arrObjIndicator;  // extra markers
  std::vector<engine::Ref<engine::TweenAnimation>> arrTween;     // their warning animations
  float fltDelayEnd = 1.f;                                       // seconds from firing to the end
  std::vector<float> arrFloatAngle;                              // degrees about the vertical
  engine::Ref<Module::PoolerContainer> poolBullet;

  engine::Vec3 rotTemp{0.f};  // Euler angles of the last bullet fired

  void TriggerSkill() override;
  void ActivateSkill() override;
  void TriggerEndSkill() override;
  virtual void ActivateShoot();
  void TriggerAnimation();
  void EndAttack();

 protected:
  void ShowExtraMarkers();
  // The first free shell of the pool, aimed at `at`.
  void LaunchShell(const engine::Vec3& at);
};

}  // namespace Vesk::Gameplay
