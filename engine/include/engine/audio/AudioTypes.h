#pragma once
// Registers the audio component types with the type registry.
namespace engine {
class TypeRegistry;
void RegisterAudioTypes(TypeRegistry& registry);
}  // namespace engine
