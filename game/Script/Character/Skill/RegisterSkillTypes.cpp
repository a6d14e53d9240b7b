/*
 * Describes the skill components to the engine's type registry, pairing a text name with a pointer
 * to each listed member. RegisterSkillTypes is the entry point: it registers the common base
 * first, then the two skills that can be made sure, and passes the same registry on to
 * RegisterTimedSkills for the three that run on a timer or a count. The lists hold settings and
 * run state alike, so they are wider than the Bind functions of the timed skills, which leave out
 * fields such as fltTimer and isActivated. The overridden virtuals, such as CheckChance and
 * TriggerSkill, are in none of the lists.
 */
#include "GameTypes.h"
#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Character/Skill/DoubleAttackSkillModule.h"
#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "Script/Character/Skill/MillionPunchSkillModule.h"
#include "Script/Character/Skill/TornadoPunchSkillModule.h"
#include "Script/Character/Skill/WheelPunchSkillModule.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/sensing/DetectionSensor.h"

namespace Vesk {

using namespace Gameplay;

namespace {

// Has internal linkage through the unnamed namespace, so RegisterSkillTypes is its way in. A new
// timed skill needs its own block here as well as its Bind function, because neither list is built
// from the other.
void RegisterTimedSkills(engine::TypeRegistry& registry) {
  // PunchNeed is not listed because it is worked out on each call from intPunchEvery and the
  // base's fltChance, both of which are registered. intCount is listed here although Bind omits
  // it.
  registry.Component<MillionPunchSkillModule, AbstractSkillModule>("MillionPunchSkillModule")
      .Field("intPunchEvery", &MillionPunchSkillModule::intPunchEvery)
      .Field("fltSkillLong", &MillionPunchSkillModule::fltSkillLong)
      .Field("vfx", &MillionPunchSkillModule::vfx)
      .Field("animator", &MillionPunchSkillModule::animator)
      .Field("strSkillCheck", &MillionPunchSkillModule::strSkillCheck)
      .Field("fltTimer", &MillionPunchSkillModule::fltTimer)
      .Field("isActivated", &MillionPunchSkillModule::isActivated)
      .Field("canBeActivate", &MillionPunchSkillModule::canBeActivate)
      .Field("intCount", &MillionPunchSkillModule::intCount)
      .Method("ResetCount", &MillionPunchSkillModule::ResetCount)
      .Method("OnEndSkill", &MillionPunchSkillModule::OnEndSkill);
  // One fltTimer serves spin, dizziness and cool-down, so its value has a meaning only together
  // with isActivated and isInStun; all three are listed. fltTempMoveSpeed belongs with them, as it
  // holds the speed to give back after the dizzy phase.
  registry.Component<TornadoPunchSkillModule, AbstractSkillModule>("TornadoPunchSkillModule")
      .Field("fltBaseDelay", &TornadoPunchSkillModule::fltBaseDelay)
      .Field("fltSkillLong", &TornadoPunchSkillModule::fltSkillLong)
      .Field("fltStunLong", &TornadoPunchSkillModule::fltStunLong)
      .Field("status", &TornadoPunchSkillModule::status)
      .Field("animator", &TornadoPunchSkillModule::animator)
      .Field("strSkillCheck", &TornadoPunchSkillModule::strSkillCheck)
      .Field("strStunStopTrigger", &TornadoPunchSkillModule::strStunStopTrigger)
      .Field("vfxStun", &TornadoPunchSkillModule::vfxStun)
      .Field("vfxSkill", &TornadoPunchSkillModule::vfxSkill)
      .Field("audio", &TornadoPunchSkillModule::audio)
      .Field("fltTempMoveSpeed", &TornadoPunchSkillModule::fltTempMoveSpeed)
      .Field("fltTimer", &TornadoPunchSkillModule::fltTimer)
      .Field("isActivated", &TornadoPunchSkillModule::isActivated)
      .Field("isInStun", &TornadoPunchSkillModule::isInStun)
      .Field("canBeActivate", &TornadoPunchSkillModule::canBeActivate)
      .Method("ResetCount", &TornadoPunchSkillModule::ResetCount)
      .Method("OnStunPhase", &TornadoPunchSkillModule::OnStunPhase)
      .Method("OnEndSkill", &TornadoPunchSkillModule::OnEndSkill);
  // fltSpeedAdded is private, so a member pointer to it would not compile here. The list therefore
  // shows that a rush is running through isActivated, but not how much speed its end will take
  // back.
  registry.Component<WheelPunchSkillModule, AbstractSkillModule>("WheelPunchSkillModule")
      .Field("fltBaseDelay", &WheelPunchSkillModule::fltBaseDelay)
      .Field("fltSkillLong", &WheelPunchSkillModule::fltSkillLong)
      .Field("fltSpeedIncrease", &WheelPunchSkillModule::fltSpeedIncrease)
      .Field("status", &WheelPunchSkillModule::status)
      .Field("animator", &WheelPunchSkillModule::animator)
      .Field("strSkillCheck", &WheelPunchSkillModule::strSkillCheck)
      .Field("vfx", &WheelPunchSkillModule::vfx)
      .Field("fltTimer", &WheelPunchSkillModule::fltTimer)
      .Field("isActivated", &WheelPunchSkillModule::isActivated)
      .Field("canBeActivate", &WheelPunchSkillModule::canBeActivate)
      .Method("ResetCount", &WheelPunchSkillModule::ResetCount)
      .Method("OnEndSkill", &WheelPunchSkillModule::OnEndSkill);
}

}  // namespace

// The name and the member pointer in each entry are separate. Renaming a member in its header
// stops the build here until the pointer is changed, while a changed string still compiles, so the
// strings must be kept in step by hand.
void RegisterSkillTypes(engine::TypeRegistry& registry) {
  // The base is registered without a parent type, and the skills below name it as theirs instead
  // of repeating its four fields. fltChance has no single unit: the flurry subtracts it from a
  // number of asks, the spin and the rush from seconds of cool-down.
  registry.Component<AbstractSkillModule>("AbstractSkillModule")
      .Field("attackChecker", &AbstractSkillModule::attackChecker)
      .Field("sensor", &AbstractSkillModule::sensor)
      .Field("doHidePlayerHUD", &AbstractSkillModule::doHidePlayerHUD)
      .Field("fltChance", &AbstractSkillModule::fltChance);
  registry.Component<DoubleAttackSkillModule, AbstractSkillModule>("DoubleAttackSkillModule")
      .Field("animator", &DoubleAttackSkillModule::animator)
      .Field("strTrigger", &DoubleAttackSkillModule::strTrigger)
      .Field("isSureChance", &DoubleAttackSkillModule::isSureChance)
      .Method("UpgradeSkill", &DoubleAttackSkillModule::UpgradeSkill);
  // The private boost state, isBoosted and the saved power values, stays out of the list;
  // isSureChance is public and is listed together with UpgradeSkill, which sets it.
  registry.Component<DragonJumpSkillModule, AbstractSkillModule>("DragonJumpSkillModule")
      .Field("fltPowerMultiplier", &DragonJumpSkillModule::fltPowerMultiplier)
      .Field("vfx", &DragonJumpSkillModule::vfx)
      .Field("vfxText", &DragonJumpSkillModule::vfxText)
      .Field("status", &DragonJumpSkillModule::status)
      .Field("animator", &DragonJumpSkillModule::animator)
      .Field("strTrigger", &DragonJumpSkillModule::strTrigger)
      .Field("isSureChance", &DragonJumpSkillModule::isSureChance)
      .Method("UpgradeSkill", &DragonJumpSkillModule::UpgradeSkill);
  RegisterTimedSkills(registry);
}

}  // namespace Vesk
