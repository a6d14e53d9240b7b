/*
 * Makes the render components known to a type registry and sees to it that the current runtime, if
 * there is one, has its RenderSystem. With no current runtime, only the registration happens.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/FloorDecal.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderShowcase.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sky.h"
#include "engine/render/WalkCycle.h"
#include "engine/render/WindUpPose.h"
#include "engine/render/WorldDressing.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
  // Each type is registered by name here, so a new render component needs its own line.
  registry.Register<MeshRenderer>();
  registry.Register<Light>();
  registry.Register<Camera>();
  registry.Register<CameraFollow>();
  registry.Register<BlobShadow>();
  registry.Register<FloorDecal>();
  registry.Register<Model>();
  registry.Register<RenderShowcase>();
  registry.Register<Sky>();
  registry.Register<WorldDressing>();
  registry.Register<WalkCycle>();
  registry.Register<WindUpPose>();
  // The running runtime gets its render system now, so the camera projects for the UI even in
  // scenes that draw nothing.
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->GetSystem<RenderSystem>();
}

}  // namespace engine
