#pragma once
// Registers the particle and damage-number types with the type registry.
namespace engine {
class TypeRegistry;
void RegisterFxTypes(TypeRegistry& registry);
}  // namespace engine
