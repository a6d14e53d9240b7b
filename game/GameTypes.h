#pragma once
// Registers every component type of the game with the type registry (scene files name them).
namespace engine {
class TypeRegistry;
}

namespace Vesk {
void RegisterGameTypes(engine::TypeRegistry& registry);

// One function for each group of classes, called by RegisterGameTypes in any order: registering a
// type registers its bases first.
void RegisterManagerTypes(engine::TypeRegistry& registry);
void RegisterEnemyTypes(engine::TypeRegistry& registry);
void RegisterFighterTypes(engine::TypeRegistry& registry);
void RegisterMovementTypes(engine::TypeRegistry& registry);
void RegisterSkillTypes(engine::TypeRegistry& registry);
void RegisterPlayerHealthTypes(engine::TypeRegistry& registry);
void RegisterUpgradeTypes(engine::TypeRegistry& registry);
void RegisterRoomTypes(engine::TypeRegistry& registry);
void RegisterUpgradeTriggerTypes(engine::TypeRegistry& registry);
void RegisterFortuneWheelTypes(engine::TypeRegistry& registry);
void RegisterHudTypes(engine::TypeRegistry& registry);
void RegisterScreenTypes(engine::TypeRegistry& registry);
void RegisterModuleTypes(engine::TypeRegistry& registry);
void RegisterPoolAndEffectTypes(engine::TypeRegistry& registry);
void RegisterEnemyCombatTypes(engine::TypeRegistry& registry);
void RegisterTrapTypes(engine::TypeRegistry& registry);
void RegisterNoticeTypes(engine::TypeRegistry& registry);
}  // namespace Vesk
