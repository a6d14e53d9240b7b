#include "GameTypes.h"
#include "Script/Animator/AttackTypeRandomizerModule.h"
#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/AttacknSkillCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterRegenModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Character/PlayerHealthBarController.h"
#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "Script/Enemy/EnemyController.h"
#include "Script/Enemy/MiniHealthBarController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/DamageNumberSpawner.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk {

using namespace Gameplay;

namespace {

void RegisterStatus(engine::TypeRegistry& registry) {
  registry.Register<CharacterStatusModule>();
  registry.Component<CharacterRegenModule>("CharacterRegenModule")
      .Field("fltTimer", &CharacterRegenModule::fltTimer);
}

void RegisterHitChecker(engine::TypeRegistry& registry) {
  registry.Component<GetHitCheckerModule>("GetHitCheckerModule")
      .Field("strTriggerName", &GetHitCheckerModule::strTriggerName)
      .Field("transDamageNumberPos", &GetHitCheckerModule::transDamageNumberPos)
      .Field("damageNumber", &GetHitCheckerModule::damageNumber)
      .Field("mmfDeath", &GetHitCheckerModule::mmfDeath)
      .Field("mmfDamage", &GetHitCheckerModule::mmfDamage)
      .Field("mmfKnockCamera", &GetHitCheckerModule::mmfKnockCamera)
      .Field("fltDamageDelay", &GetHitCheckerModule::fltDamageDelay)
      .Field("fltForceDeath", &GetHitCheckerModule::fltForceDeath)
      .Field("fltChanceKnockbackToCamera", &GetHitCheckerModule::fltChanceKnockbackToCamera)
      .Field("vfxMiss", &GetHitCheckerModule::vfxMiss)
      .Field("dtHitEffect", &GetHitCheckerModule::dtHitEffect)
      .Field("fltDamageBlock", &GetHitCheckerModule::fltDamageBlock)
      .Field("rigidbody", &GetHitCheckerModule::rigidbody)
      .Field("animator", &GetHitCheckerModule::animator)
      .Field("status", &GetHitCheckerModule::status)
      .Field("attackChecker", &GetHitCheckerModule::attackChecker)
      .Field("healthBar", &GetHitCheckerModule::healthBar)
      .Field("fltMinPitch", &GetHitCheckerModule::fltMinPitch)
      .Field("fltMaxPitch", &GetHitCheckerModule::fltMaxPitch)
      .Field("arrClipHeavyPunch", &GetHitCheckerModule::arrClipHeavyPunch)
      .Field("audio", &GetHitCheckerModule::audio)
      .Field("isInvi", &GetHitCheckerModule::isInvi)
      .Method("SetInvi", &GetHitCheckerModule::SetInvi)
      .Method("PlaySFX", &GetHitCheckerModule::PlaySFX);
}

void RegisterAttackCheckers(engine::TypeRegistry& registry) {
  registry.Component<AttackCheckerModule>("AttackCheckerModule")
      .Field("isCharacter", &AttackCheckerModule::isCharacter)
      .Field("strTriggerName", &AttackCheckerModule::strTriggerName)
      .Field("sensor", &AttackCheckerModule::sensor)
      .Field("vfxAttackReady", &AttackCheckerModule::vfxAttackReady)
      .Field("vfxCritical", &AttackCheckerModule::vfxCritical)
      .Field("isManualTrigger", &AttackCheckerModule::isManualTrigger)
      .Field("arrObjDamageTriggers", &AttackCheckerModule::arrObjDamageTriggers)
      .Field("arrSkills", &AttackCheckerModule::arrSkills)
      .Field("arrClipSwings", &AttackCheckerModule::arrClipSwings)
      .Field("audio", &AttackCheckerModule::audio)
      .Field("status", &AttackCheckerModule::status)
      .Field("animator", &AttackCheckerModule::animator)
      .Field("strTriggerCoolingdown", &AttackCheckerModule::strTriggerCoolingdown)
      .Method("ActivateTrigger", &AttackCheckerModule::ActivateTrigger)
      .Method("OnPlaySwingSFX", &AttackCheckerModule::OnPlaySwingSFX)
      .Method("ResetAllCollider", &AttackCheckerModule::ResetAllCollider)
      .Method("OnAttackEnd", &AttackCheckerModule::OnAttackEnd)
      .Method("CheckTriggerNotReset", &AttackCheckerModule::CheckTriggerNotReset);
  registry.Component<AttacknSkillCheckerModule, AttackCheckerModule>("AttacknSkillCheckerModule")
      .Field("strTriggerSkillName", &AttacknSkillCheckerModule::strTriggerSkillName)
      .Field("fltSkillChance", &AttacknSkillCheckerModule::fltSkillChance)
      .Field("audioSkillTrigger", &AttacknSkillCheckerModule::audioSkillTrigger)
      .Field("vfxSkillTrigger", &AttacknSkillCheckerModule::vfxSkillTrigger)
      .Field("arrObjSkillDamageTriggers", &AttacknSkillCheckerModule::arrObjSkillDamageTriggers)
      .Method("TriggerSkill", &AttacknSkillCheckerModule::TriggerSkill)
      .Method("OnSkillTrigger", &AttacknSkillCheckerModule::OnSkillTrigger)
      .Method("OnSkillEnd", &AttacknSkillCheckerModule::OnSkillEnd);
}

void RegisterAttackTypeRandomizer(engine::TypeRegistry& registry) {
  engine::RegisterStateBehaviour<AttackTypeRandomizerModule>("AttackTypeRandomizerModule");
  registry.Record<AttackTypeRandomizerModule>("AttackTypeRandomizerModule")
      .Field("intTotalType", &AttackTypeRandomizerModule::intTotalType)
      .Field("strParameterName", &AttackTypeRandomizerModule::strParameterName);
}

void RegisterPlayerRoot(engine::TypeRegistry& registry) {
  registry.Component<CharacterController>("CharacterController")
      .Field("strWinTrigger", &CharacterController::strWinTrigger)
      .Field("animator", &CharacterController::animator)
      .Field("goModel", &CharacterController::goModel)
      .Field("transDamageNumberPos", &CharacterController::transDamageNumberPos)
      .Field("mmfDamage", &CharacterController::mmfDamage)
      .Field("disablePlayerAttackAtStart", &CharacterController::disablePlayerAttackAtStart)
      .Field("sensor", &CharacterController::sensor)
      .Field("vfxHalo", &CharacterController::vfxHalo)
      .Field("fltInviTime", &CharacterController::fltInviTime)
      .Field("arrCharacters", &CharacterController::arrCharacters)
      .Method("PlayDamageFeedback", &CharacterController::PlayDamageFeedback)
      .Method("LevelComplete", &CharacterController::LevelComplete)
      .Method("LoseGame", &CharacterController::LoseGame)
      .Method("Continue", &CharacterController::Continue)
      .Method("SetHud", &CharacterController::SetHud);
  registry.Component<Combo>("Combo")
      .Field("fltComboResetTime", &Combo::fltComboResetTime)
      .Method("ComboUp", &Combo::ComboUp);
}

}  // namespace

void RegisterFighterTypes(engine::TypeRegistry& registry) {
  RegisterStatus(registry);
  RegisterHitChecker(registry);
  RegisterAttackCheckers(registry);
  RegisterAttackTypeRandomizer(registry);
  RegisterPlayerRoot(registry);
}

}  // namespace Vesk
