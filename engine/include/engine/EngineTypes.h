#pragma once
// Registers the component types of every engine module (scene files name them).
namespace engine {
class TypeRegistry;
void RegisterEngineTypes(TypeRegistry& registry);
}  // namespace engine
