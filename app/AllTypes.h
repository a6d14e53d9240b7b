#pragma once
// Registers every component type the executable knows: the engine's, the game's and the app's.
namespace engine {
class TypeRegistry;
}

namespace rumble {
void RegisterAllTypes(engine::TypeRegistry& registry);
}
