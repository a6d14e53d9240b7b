#pragma once
// Renderer: the GL side of the RenderSystem. It owns the passes and draws one frame in order:
// clear, sky, opaque meshes with their outlines, blob shadows, the followed fighter's hidden
// parts, transparent meshes, particles, UI.
#include <memory>
#include <string>

#include "MeshPass.h"
#include "ParticlePass.h"
#include "RenderFrame.h"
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
  void Draw(const RenderSystem& system, RenderStats& stats);

 private:
  RenderFrame MakeFrame(const RenderSystem& system) const;

  SkyPass sky_;
  MeshPass meshes_;
  ShadowPass shadows_;
  SilhouettePass silhouettes_;
  ParticlePass particles_;
  UiPass ui_;
};

}  // namespace engine
