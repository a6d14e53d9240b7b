/*
 * Enters the fighter's status, attack, combo and health bar types in the registry handed in by the
 * caller. It only makes registrations and keeps no state of its own.
 */
#include "GameTypes.h"
#include "Script/Animator/AttackTypeRandomizerModule.h"
#include "Script/Character/AttacknSkillCheckerModule.h"
#include "Script/Character/CharacterController.h"
#include "Script/Character/CharacterRegenModule.h"
#include "Script/Character/CharacterStatusModule.h"
#include "Script/Character/Combo.h"
#include "Script/Character/Foe.h"
#include "Script/Character/GetHitCheckerModule.h"
#include "Script/Character/HealthBar.h"
#include "Script/Character/ThrownBodyKeeper.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/TypeRegistry.h"

namespace Vesk {

using namespace Gameplay;

void RegisterFighterTypes(engine::TypeRegistry& registry) {
  // HealthBar has pure virtual methods, so only classes derived from it can have instances.
  registry.Register<HealthBar>();
  registry.Register<Foe>();
  registry.Register<CharacterStatusModule>();
  registry.Register<CharacterRegenModule>();
  registry.Register<GetHitCheckerModule>();
  registry.Register<ThrownBodyKeeper>();
  registry.Register<AttackCheckerModule>();
  registry.Register<AttacknSkillCheckerModule>();
  // This one is a state behaviour and goes through its own helper instead of Register.
  engine::RegisterStateBehaviour<AttackTypeRandomizerModule>(registry);
  registry.Register<CharacterController>();
  registry.Register<Combo>();
}

}  // namespace Vesk
