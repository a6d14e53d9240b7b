#pragma once
// Registers every component type of the game with the type registry (scene files name them).
namespace engine {
class TypeRegistry;
}

namespace Vesk {
void RegisterGameTypes(engine::TypeRegistry& registry);
}
