#pragma once
// Renderer: the GL side of the RenderSystem. It owns the passes and draws one frame in order:
// clear, sky, opaque meshes with their outlines, blob shadows, floor decals, the followed
// fighter's hidden parts, transparent meshes, particles, UI.
#include <memory>
#include <string>

#include "DecalPass.h"
#include "MeshPass.h"
#include "ParticlePass.h"
#include "RenderFrame.h"
#include "SceneTarget.h"
#include "ShadowPass.h"
#include "SilhouettePass.h"
#include "SkyPass.h"
#include "UiPass.h"

namespace engine {

class RenderSystem;

class Renderer {
 public:
  // Needs a current GL ES 3.0 context. Programs are kept in `programCacheDir` between runs
  // (empty: compiled every time). Returns an error message, or empty.
  std::string Init(const std::string& programCacheDir = {});
  // Init one pass at a time (step 0, 1, ...), for a caller that must not hold its thread long;
  // `done` turns true at the last step.
  std::string InitStep(const std::string& programCacheDir, int step, bool& done);
  void Draw(const RenderSystem& system, RenderStats& stats);

 private:
  RenderFrame MakeFrame(const RenderSystem& system) const;

  SkyPass sky_;
  MeshPass meshes_;
  ShadowPass shadows_;
  DecalPass decals_;
  SilhouettePass silhouettes_;
  ParticlePass particles_;
  UiPass ui_;
  SceneTarget sceneTarget_;  // the 3D scene below full resolution, the UI above it at full
};

}  // namespace engine
