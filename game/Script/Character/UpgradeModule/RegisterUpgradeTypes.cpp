/*
 * Enters the upgrade module types into the engine's type registry through one plain function that
 * the caller runs with its registry. A new upgrade type needs both its header above and its own
 * line below, or this function leaves it out.
 */
#include "GameTypes.h"
#include "Script/Character/UpgradeModule/AbstractUpgradeModule.h"
#include "Script/Character/UpgradeModule/AttackSpeedUpgradeModule.h"
#include "Script/Character/UpgradeModule/CharacterUpgradeModule.h"
#include "Script/Character/UpgradeModule/CriticalChanceUpgradeModule.h"
#include "Script/Character/UpgradeModule/CriticalDamageUpgradeModule.h"
#include "Script/Character/UpgradeModule/DoubleAttackUpgradeModule.h"
#include "Script/Character/UpgradeModule/DragonUppercutUpgradeModule.h"
#include "Script/Character/UpgradeModule/EvasionUpgradeModule.h"
#include "Script/Character/UpgradeModule/HealthUpgradeModule.h"
#include "Script/Character/UpgradeModule/KnockbackUpgradeModule.h"
#include "Script/Character/UpgradeModule/MillionPunchUpgradeModule.h"
#include "Script/Character/UpgradeModule/MoveSpeedUpgradeModule.h"
#include "Script/Character/UpgradeModule/PowerUpgradeModule.h"
#include "Script/Character/UpgradeModule/RegenerationUpgradeModule.h"
#include "Script/Character/UpgradeModule/StatisticUpgradeModule.h"
#include "Script/Character/UpgradeModule/TornadoPunchUpgradeModule.h"
#include "Script/Character/UpgradeModule/UpgradeVisualAnchor.h"
#include "Script/Character/UpgradeModule/WheelPunchUpgradeModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterUpgradeTypes(engine::TypeRegistry& registry) {
  // The two shared bases come first, ahead of the concrete modules that name them as parent.
  registry.Register<AbstractUpgradeModule>();
  registry.Register<StatisticUpgradeModule>();
  registry.Register<PowerUpgradeModule>();
  // Derives from AbstractUpgradeModule directly, since it must change current health and the hit
  // effect besides one statistic.
  registry.Register<HealthUpgradeModule>();
  registry.Register<MoveSpeedUpgradeModule>();
  registry.Register<AttackSpeedUpgradeModule>();
  registry.Register<RegenerationUpgradeModule>();
  registry.Register<KnockbackUpgradeModule>();
  registry.Register<CriticalChanceUpgradeModule>();
  registry.Register<CriticalDamageUpgradeModule>();
  registry.Register<EvasionUpgradeModule>();
  registry.Register<DoubleAttackUpgradeModule>();
  // This module and the three after it raise fltChance on a skill they reference, not a statistic
  // of the player's status.
  registry.Register<DragonUppercutUpgradeModule>();
  registry.Register<TornadoPunchUpgradeModule>();
  registry.Register<MillionPunchUpgradeModule>();
  registry.Register<WheelPunchUpgradeModule>();
  registry.Register<CharacterUpgradeModule>();
  // A plain engine::Component that places a visual on the model; it has no levels.
  registry.Register<UpgradeVisualAnchor>();
}

}  // namespace Vesk
