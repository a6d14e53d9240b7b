#pragma once
// HideSkillModule: a guarded stance held for fltHideDuration seconds. While it lasts the damage
// intake blocks fltDamageBlock percent of every hit and the animation holds the hide state.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class GetHitCheckerModule;

class HideSkillModule : public AbstractSkillModule {
  RUMBLE_TYPE(HideSkillModule, AbstractSkillModule)

 public:
  HideSkillModule() { fltChance = 100.f; }

  float fltDamageBlock = 50.f;
  float fltHideDuration = 3.f;
  std::string strBoolName = "Hide";  // animation bool, and the state that counts as hidden
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> vfxHideInfo;

  engine::Ref<GetHitCheckerModule> hitCheckerModule;  // found on this object or above
  float fltTimer = 0.f;                               // seconds left in the stance

  bool IsHide() const;
  void Start() override;
  void Update() override;
  void TriggerSkill() override;
  void TriggerEndSkill() override;
  virtual void SetHide(bool isHide);
};

}  // namespace Vesk::Gameplay
