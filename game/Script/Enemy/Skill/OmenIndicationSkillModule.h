#pragma once
// OmenIndicationSkillModule: the base of every enemy skill that warns before it strikes. Its
// start turns the enemy to its target, freezes that facing and shows the warning marker with its
// warning animation; the release (ActivateSkill, called by level and animation events once the
// warning has run) plays the attack effect and sets the attack animation parameter; its end
// unfreezes the facing, switches the damage colliders off and hides the marker.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class LookAtTargetModule;

class OmenIndicationSkillModule : public AbstractSkillModule {
  RUMBLE_TYPE(OmenIndicationSkillModule, AbstractSkillModule)

 public:
  engine::Ref<engine::Animator> animator;
  std::string strTrigger = "Attack";
  engine::Ref<engine::GameObject> objIndicator;  // the warning marker
  engine::Ref<engine::TweenAnimation> tween;     // its warning animation
  engine::Ref<engine::ParticleSystem> vfxAttackTrigger;
  engine::Ref<LookAtTargetModule> lookAtTarget;  // its node is what dash and jump move

  engine::Quat rotInit{1.f, 0.f, 0.f, 0.f};  // the marker's local pose as placed
  engine::Vec3 posInit{0.f};

  void Start() override;
  void TriggerSkill() override;
  void TriggerEndSkill() override;
  virtual void ActivateSkill();

 protected:
  void FaceTargetAndFreeze();
  static void Replay(engine::TweenAnimation* warning);
  engine::Transform* MovedNode() const;
};

}  // namespace Vesk::Gameplay
