/*
 * Enters the upgrade pickup components in the engine's type registry from one explicit list.
 * Register takes no arguments beyond its template type, so the list is fixed at compile time and
 * relies on the includes above for the class declarations. The base types come first and the
 * concrete pickups follow. A pickup added to the game is not picked up by this function until it
 * has both its include and its own Register line.
 */
#include "GameTypes.h"
#include "Script/Room/UpgradeTrigger/AbstractUpgradeTriggerModule.h"
#include "Script/Room/UpgradeTrigger/AttackSpeedUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/CriticalChanceUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/CriticalDamageUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/DoubleAttackTriggerModule.h"
#include "Script/Room/UpgradeTrigger/DragonUppercutTriggerModule.h"
#include "Script/Room/UpgradeTrigger/EvasionUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/GemGetTriggerModule.h"
#include "Script/Room/UpgradeTrigger/HealTriggerModule.h"
#include "Script/Room/UpgradeTrigger/HealthUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/KnockbackTriggerModule.h"
#include "Script/Room/UpgradeTrigger/MillionPunchTriggerModule.h"
#include "Script/Room/UpgradeTrigger/MoveSpeedUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/PowerUpTriggerModule.h"
#include "Script/Room/UpgradeTrigger/RegenerationTriggerModule.h"
#include "Script/Room/UpgradeTrigger/TornadoPunchTriggerModule.h"
#include "Script/Room/UpgradeTrigger/UpgradeLevelTriggerModule.h"
#include "Script/Room/UpgradeTrigger/WheelPunchTriggerModule.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

// Adds to the caller's registry and keeps no state of its own, so the caller decides when in
// start-up these types become known.
void RegisterUpgradeTriggerTypes(engine::TypeRegistry& registry) {
  registry.Register<AbstractUpgradeTriggerModule>();
  // Stands after the abstract type it derives from and before the level pickups that derive from
  // it, such as PowerUpTriggerModule, so these bases precede their subclasses.
  registry.Register<UpgradeLevelTriggerModule>();
  registry.Register<AttackSpeedUpTriggerModule>();
  registry.Register<CriticalChanceUpTriggerModule>();
  registry.Register<CriticalDamageUpTriggerModule>();
  registry.Register<DoubleAttackTriggerModule>();
  registry.Register<DragonUppercutTriggerModule>();
  registry.Register<EvasionUpTriggerModule>();
  registry.Register<HealthUpTriggerModule>();
  registry.Register<KnockbackTriggerModule>();
  registry.Register<MillionPunchTriggerModule>();
  registry.Register<MoveSpeedUpTriggerModule>();
  registry.Register<PowerUpTriggerModule>();
  registry.Register<RegenerationTriggerModule>();
  registry.Register<TornadoPunchTriggerModule>();
  registry.Register<WheelPunchTriggerModule>();
  registry.Register<GemGetTriggerModule>();
  registry.Register<HealTriggerModule>();
}

}  // namespace Vesk
