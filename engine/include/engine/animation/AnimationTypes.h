#pragma once
// Registers the animation module's component types (Animator).
namespace engine {
class TypeRegistry;
void RegisterAnimationTypes(TypeRegistry& registry);
}  // namespace engine
