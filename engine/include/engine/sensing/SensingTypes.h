#pragma once
// Registers DetectionSensor, the walker and its input sources with their designer fields.
namespace engine {
class TypeRegistry;
void RegisterSensingTypes(TypeRegistry& registry);
}  // namespace engine
