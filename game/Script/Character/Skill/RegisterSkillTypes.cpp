#include "GameTypes.h"
#include "Script/Character/AttackCheckerModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Skill/AbstractSkillModule.h"
#include "Script/Character/Skill/DoubleAttackSkillModule.h"
#include "Script/Character/Skill/DragonJumpSkillModule.h"
#include "Script/Character/Skill/MillionPunchSkillModule.h"
#include "Script/Character/Skill/TornadoPunchSkillModule.h"
#include "Script/Character/Skill/WheelPunchSkillModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterSkillTypes(engine::TypeRegistry& registry) {
  registry.Component<AbstractSkillModule>("AbstractSkillModule")
      .Field("attackChecker", &AbstractSkillModule::attackChecker)
      .Field("doHidePlayerHUD", &AbstractSkillModule::doHidePlayerHUD)
      .Field("fltChance", &AbstractSkillModule::fltChance);
  registry.Component<DoubleAttackSkillModule, AbstractSkillModule>("DoubleAttackSkillModule")
      .Field("strTrigger", &DoubleAttackSkillModule::strTrigger)
      .Field("isSureChance", &DoubleAttackSkillModule::isSureChance)
      .Method("UpgradeSkill", &DoubleAttackSkillModule::UpgradeSkill);
  registry.Component<DragonJumpSkillModule, AbstractSkillModule>("DragonJumpSkillModule")
      .Field("fltPowerMultiplier", &DragonJumpSkillModule::fltPowerMultiplier)
      .Field("status", &DragonJumpSkillModule::status)
      .Field("strTrigger", &DragonJumpSkillModule::strTrigger)
      .Field("isSureChance", &DragonJumpSkillModule::isSureChance)
      .Method("UpgradeSkill", &DragonJumpSkillModule::UpgradeSkill);
  registry.Component<MillionPunchSkillModule, AbstractSkillModule>("MillionPunchSkillModule")
      .Field("intPunchEvery", &MillionPunchSkillModule::intPunchEvery)
      .Field("fltSkillLong", &MillionPunchSkillModule::fltSkillLong)
      .Field("strSkillCheck", &MillionPunchSkillModule::strSkillCheck)
      .Field("canBeActivate", &MillionPunchSkillModule::canBeActivate)
      .Method("ResetCount", &MillionPunchSkillModule::ResetCount)
      .Method("OnEndSkill", &MillionPunchSkillModule::OnEndSkill);
  registry.Component<TornadoPunchSkillModule, AbstractSkillModule>("TornadoPunchSkillModule")
      .Field("fltBaseDelay", &TornadoPunchSkillModule::fltBaseDelay)
      .Field("fltSkillLong", &TornadoPunchSkillModule::fltSkillLong)
      .Field("fltStunLong", &TornadoPunchSkillModule::fltStunLong)
      .Field("status", &TornadoPunchSkillModule::status)
      .Field("strSkillCheck", &TornadoPunchSkillModule::strSkillCheck)
      .Field("strStunStopTrigger", &TornadoPunchSkillModule::strStunStopTrigger)
      .Field("vfxSkill", &TornadoPunchSkillModule::vfxSkill)
      .Field("canBeActivate", &TornadoPunchSkillModule::canBeActivate)
      .Method("ResetCount", &TornadoPunchSkillModule::ResetCount)
      .Method("OnEndSkill", &TornadoPunchSkillModule::OnEndSkill);
  registry.Component<WheelPunchSkillModule, AbstractSkillModule>("WheelPunchSkillModule")
      .Field("fltBaseDelay", &WheelPunchSkillModule::fltBaseDelay)
      .Field("fltSkillLong", &WheelPunchSkillModule::fltSkillLong)
      .Field("fltSpeedIncrease", &WheelPunchSkillModule::fltSpeedIncrease)
      .Field("status", &WheelPunchSkillModule::status)
      .Field("strSkillCheck", &WheelPunchSkillModule::strSkillCheck)
      .Field("canBeActivate", &WheelPunchSkillModule::canBeActivate)
      .Method("ResetCount", &WheelPunchSkillModule::ResetCount)
      .Method("OnEndSkill", &WheelPunchSkillModule::OnEndSkill);
}

}  // namespace Vesk
