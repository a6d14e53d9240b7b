#pragma once
// TornadoPunchSkillModule: a one-second spin once its cool-down is over, followed by a short
// dizzy phase in which the fighter cannot move.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class TornadoPunchSkillModule : public AbstractSkillModule {
 public:
  float fltBaseDelay = 2.f;   // seconds of cool-down before level bonuses
  float fltSkillLong = 1.f;   // seconds of spin
  float fltStunLong = 0.5f;   // seconds of dizziness
  engine::Ref<CharacterStatusModule> status;
  engine::Ref<engine::Animator> animator;
  std::string strSkillCheck;       // animation boolean
  std::string strStunStopTrigger;  // animation trigger
  engine::Ref<engine::ParticleSystem> vfxStun;
  engine::Ref<engine::GameObject> vfxSkill;
  engine::Ref<engine::AudioSource> audio;  // dizzy sound
  float fltTempMoveSpeed = 0.f;  // speed saved during the dizzy phase
  float fltTimer = 0.f;
  bool isActivated = false;
  bool isInStun = false;
  bool canBeActivate = false;

  void Update() override;
  bool CheckChance() override;
  void TriggerSkill() override;
  void TriggerEndSkill() override;

  float fltDelay() const { return fltBaseDelay - fltChance; }
  void ResetCount() { fltTimer = 0.f; }
  void OnStunPhase();
  void OnEndSkill();
};

}  // namespace Vesk::Gameplay
