#include "engine/render/RenderTypes.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderShowcase.h"
#include "engine/render/RenderSystem.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
  registry.Component<MeshRenderer>("MeshRenderer")
      .Field("mesh", &MeshRenderer::mesh)
      .Field("color", &MeshRenderer::color)
      .Field("emissive", &MeshRenderer::emissive)
      .Field("unlit", &MeshRenderer::unlit)
      .Field("transparent", &MeshRenderer::transparent)
      .Field("castShadow", &MeshRenderer::castShadow)
      .Field("offset", &MeshRenderer::offset)
      .Field("size", &MeshRenderer::size);
  registry.Component<Light>("Light")
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("skyColor", &Light::skyColor)
      .Field("groundColor", &Light::groundColor);
  registry.Component<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor);
  registry.Component<CameraFollow>("CameraFollow")
      .Field("target", &CameraFollow::target)
      .Field("offset", &CameraFollow::offset)
      .Field("smoothTime", &CameraFollow::smoothTime)
      .Field("lookOffset", &CameraFollow::lookOffset)
      .Field("lookAtTarget", &CameraFollow::lookAtTarget)
      .Method("SnapToTarget", &CameraFollow::SnapToTarget);
  registry.Component<BlobShadow>("BlobShadow")
      .Field("radius", &BlobShadow::radius)
      .Field("opacity", &BlobShadow::opacity)
      .Field("groundHeight", &BlobShadow::groundHeight)
      .Field("fadeHeight", &BlobShadow::fadeHeight);
  registry.Component<Model>("Model")
      .Field("recipe", &Model::recipe)
      .Field("shadow", &Model::shadow)
      .Field("shadowRadius", &Model::shadowRadius);
  registry.Component<RenderShowcase>("RenderShowcase")
      .Field("slider", &RenderShowcase::slider)
      .Field("button", &RenderShowcase::button)
      .Field("buttonLabel", &RenderShowcase::buttonLabel)
      .Field("cooldown", &RenderShowcase::cooldown)
      .Field("burst", &RenderShowcase::burst)
      .Field("spinner", &RenderShowcase::spinner)
      .Field("sliderPeriod", &RenderShowcase::sliderPeriod)
      .Field("cooldownSeconds", &RenderShowcase::cooldownSeconds)
      .Field("spinDegreesPerSecond", &RenderShowcase::spinDegreesPerSecond)
      .Method("OnPress", &RenderShowcase::OnPress);
  // The running runtime gets its render system now, so the camera projects for the UI even in
  // scenes that draw nothing.
  if (Runtime* runtime = Runtime::TryCurrent()) runtime->GetSystem<RenderSystem>();
}

}  // namespace engine
