#pragma once
// AttackCheckerModule: drives one character's attacks. For the player it decides every frame
// whether to attack (cool-down over, the room allows it, something in range), may replace the
// ordinary attack by a skill, switches the damage colliders, plays swing sounds and answers each
// hit's power (rolling the critical hit at that moment) and knock-back. Base of the enemies' and
// traps' attack drivers; projectiles carry one too.
#include <string>
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class AbstractSkillModule;
class CharacterStatusModule;

class AttackCheckerModule : public engine::Component {
  RUMBLE_TYPE(AttackCheckerModule, engine::Component)

 public:
  // A count-down this high marks an attack in progress: no attack lasts that long.
  static constexpr float kAttackInProgress = 10000.f;  // seconds

  // Designer values.
  bool isCharacter = true;  // the per-frame attack decision runs only when true
  std::string strTriggerName = "Attack";
  engine::Ref<engine::DetectionSensor> sensor;  // attack range
  engine::Ref<engine::ParticleSystem> vfxAttackReady;
  engine::Ref<engine::ParticleSystem> vfxCritical;
  bool isManualTrigger = false;  // the animation switches the colliders on with ActivateTrigger
  std::vector<engine::Ref<engine::GameObject>> arrObjDamageTriggers;
  std::vector<engine::Ref<AbstractSkillModule>> arrSkills;  // in priority order
  std::vector<AudioClipHandle> arrClipSwings;
  engine::Ref<engine::AudioSource> audio;
  engine::Ref<CharacterStatusModule> status;  // found on the object or an ancestor when empty

  // State.
  engine::Ref<AbstractSkillModule> selectedSkill;  // skill of the attack in progress
  bool isAttacking = false;
  bool isCritical = false;  // result of the last critical roll
  engine::Ref<engine::Animator> animator;
  float fltAttackCountDown = 0.f;  // seconds until the next attack may start
  std::string strTriggerCoolingdown = "Coolingdown";

  virtual AbstractSkillModule* GetSelectedSkill() const;
  virtual void SetSelectedSkill(AbstractSkillModule* skill);
  virtual float getFltKnockback();
  virtual float getFltPower();
  void Awake() override;
  void Start() override {}
  void Update() override;
  virtual void CheckSkillTarget();
  virtual void TriggerAttack(AbstractSkillModule* _skill);
  virtual void ActivateTrigger(int _num);
  virtual void CheckTriggerNotReset();
  virtual void OnPlaySwingSFX();
  virtual void ResetAllCollider();
  virtual void OnAttackEnd();

  bool IsAttacking() const { return isAttacking; }
  bool IsCritical() const { return isCritical; }
  void SetCritical(bool _isCrit) { isCritical = _isCrit; }

 protected:
  void SetDamageTriggers(const std::vector<engine::Ref<engine::GameObject>>& triggers, bool on);
  void SetAnimatorTrigger(const std::string& name);
  bool SensorSeesSomething() const;
};

}  // namespace Vesk::Gameplay
