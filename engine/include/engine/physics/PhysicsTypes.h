#pragma once
// Registers Rigidbody, Collider and its shapes with their designer fields.
namespace engine {
class TypeRegistry;
void RegisterPhysicsTypes(TypeRegistry& registry);
}  // namespace engine
