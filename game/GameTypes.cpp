/*
 * Calls the registration function of each group in turn. The order matters: a type's base must
 * already be registered, so a new group belongs after the groups its classes derive from.
 */
#include "GameTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Vesk {

void RegisterGameTypes(engine::TypeRegistry& registry) {
  RegisterManagerTypes(registry);
  RegisterEnemyTypes(registry);
  RegisterFighterTypes(registry);
  RegisterMovementTypes(registry);
  RegisterSkillTypes(registry);
  RegisterPlayerHealthTypes(registry);
  RegisterUpgradeTypes(registry);
  RegisterRoomTypes(registry);
  RegisterUpgradeTriggerTypes(registry);
  RegisterFortuneWheelTypes(registry);
  RegisterHudTypes(registry);
  RegisterScreenTypes(registry);
  RegisterModuleTypes(registry);
  RegisterPoolAndEffectTypes(registry);
  RegisterEnemyCombatTypes(registry);
  RegisterTrapTypes(registry);
  RegisterNoticeTypes(registry);
}

}  // namespace Vesk
