#pragma once
// The input module's registration. It has no component types of its own; registering makes sure
// the current runtime (if any) runs the InputSystem.
namespace engine {
class TypeRegistry;
void RegisterInputTypes(TypeRegistry& registry);
}  // namespace engine
