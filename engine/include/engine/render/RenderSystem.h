#pragma once
// RenderSystem: draws the frame in the runtime's Render phase: opaque meshes, blob shadows,
// transparent meshes, particles, then the UI. Without a GL context (headless runs, tests) it
// draws nothing but still knows the cameras, lights and screen size, so screen projection works:
// while it lives, the main camera is the UI's ScreenProjector.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/render/FrameStatsOverlay.h"
#include "engine/render/RenderStats.h"

namespace engine {

class BlobShadow;
class Camera;
class FloorDecal;
class Light;
class MeshRenderer;
class Renderer;
class Sky;

class RenderSystem : public System {
 public:
  class Projector;

  RenderSystem();
  ~RenderSystem() override;

  static RenderSystem& Current();  // of the running runtime

  // Call once a GL ES 3.0 context is current. Linked programs are kept in `programCacheDir`
  // between runs where the driver allows (empty: compiled every time). Returns an error message, or empty.
  std::string AttachContext(const std::string& programCacheDir = {});
  // The same one pass's programs a call, for a caller that must not hold its thread long (the
  // browser's page): true once attached, or once `error` is set.
  bool AttachContextStep(std::string& error);
  // Frees GL objects; call while the context is still current.
  void DetachContext();
  bool hasContext() const { return renderer_ != nullptr; }

  // The drawable size in pixels: the Screen's, which the platform backend keeps up to date.
  Vec2 screenSize() const;

  void Render() override;
  const RenderStats& stats() const { return stats_; }
  // The 3D scene's resolution over the drawable's, per side (1: full; at least a quarter); the UI
  // is drawn at the full resolution whatever it is.
  void SetSceneScale(float scale) { sceneScale_ = scale; }
  float sceneScale() const { return sceneScale_; }
  // The F3 panel; it hears of every drawn frame while it is shown.
  FrameStatsOverlay& statsOverlay() { return statsOverlay_; }
  const FrameStatsOverlay& statsOverlay() const { return statsOverlay_; }

  Camera* mainCamera() const;
  Light* mainLight() const;
  Sky* mainSky() const;

  // Component membership (OnEnable / OnDisable).
  void Add(MeshRenderer& r);
  void Remove(MeshRenderer& r);
  void Add(Camera& c);
  void Remove(Camera& c);
  void Add(Light& l);
  void Remove(Light& l);
  void Add(BlobShadow& s);
  void Remove(BlobShadow& s);
  void Add(Sky& s);
  void Remove(Sky& s);
  void Add(FloorDecal& d);
  void Remove(FloorDecal& d);
  const std::vector<MeshRenderer*>& meshRenderers() const { return meshes_; }
  const std::vector<BlobShadow*>& shadows() const { return shadows_; }
  const std::vector<FloorDecal*>& decals() const { return decals_; }

 private:
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Renderer> attaching_;  // made step by step by AttachContextStep
  int attachStep_ = 0;
  std::unique_ptr<Projector> projector_;  // the main camera as the UI's world-to-screen projector
  RenderStats stats_;
  float sceneScale_ = 1.f;
  FrameStatsOverlay statsOverlay_;
  std::vector<MeshRenderer*> meshes_;  // in the order they joined, which is the drawing order
  // The same mesh renderers sorted by address: pooled bullets join and leave by the dozen each
  // frame, and asking whether one is listed must not walk the whole list.
  std::vector<MeshRenderer*> meshIndex_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<BlobShadow*> shadows_;
  std::vector<Sky*> skies_;
  std::vector<FloorDecal*> decals_;
};

}  // namespace engine
