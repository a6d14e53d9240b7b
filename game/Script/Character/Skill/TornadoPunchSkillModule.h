#pragma once
// TornadoPunchSkillModule: a one-second spin once its cool-down is over, followed by a short
// dizzy phase in which the fighter cannot move.
#include <string>

#include "Script/Character/Skill/AbstractSkillModule.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class CharacterStatusModule;

class TornadoPunchSkillModule : public AbstractSkillModule {
  RUMBLE_TYPE(TornadoPunchSkillModule, AbstractSkillModule)

 public:
  float fltBaseDelay = 2.f;                   // seconds of cool-down before level bonuses
  float fltSkillLong = 1.f;                   // seconds of spin
  float fltStunLong = 0.5f;                   // seconds of dizziness
  engine::Ref<CharacterStatusModule> status;  // whose speed the dizziness takes; the driver's when empty
  engine::Ref<engine::Animator> animator;
  std::string strSkillCheck;       // animation boolean
  std::string strStunStopTrigger;  // animation trigger
  engine::Ref<engine::ParticleSystem> vfxStun;
  engine::Ref<engine::GameObject> vfxSkill;
  engine::Ref<engine::AudioSource> audio;  // dizzy sound
  float fltTempMoveSpeed = 0.f;            // world units per second, saved during the dizzy phase
  float fltTimer = 0.f;                    // seconds left of the spin, the dizziness or the cool-down
  bool isActivated = false;
  bool isInStun = false;
  bool canBeActivate = false;

  void Start() override;
  void Update() override;
  // Fires when the cool-down is over, the skill is idle and unlocked; no random draw.
  bool CheckChance() override;
  void TriggerSkill() override;
  void TriggerEndSkill() override;

  float fltDelay() const { return fltBaseDelay - fltChance; }  // seconds of cool-down
  void ResetCount() { fltTimer = 0.f; }
  void OnStunPhase();
  // Animation event: ends the skill through the attack driver.
  void OnEndSkill();
};

}  // namespace Vesk::Gameplay
