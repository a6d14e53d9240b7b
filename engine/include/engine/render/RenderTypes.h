#pragma once
// Registers the drawing components (MeshRenderer, Light, Camera, CameraFollow, BlobShadow, Model,
// RenderShowcase) so that scene files can name them.
namespace engine {
class TypeRegistry;
void RegisterRenderTypes(TypeRegistry& registry);
}  // namespace engine
