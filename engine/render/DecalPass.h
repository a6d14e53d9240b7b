#pragma once
// DecalPass: floor decals, drawn after the opaque meshes and blob shadows. With a stencil each
// decal is a quad over its own bounds, drawn once for its fill and once for its outline; without
// one, decals are batched by floor height into a quad over the area they cover together.
#include <string>
#include <vector>

#include "QuadPass.h"
#include "RenderFrame.h"
#include "engine/render/FloorDecal.h"

namespace engine {

class ProgramCache;

class DecalPass {
 public:
  std::string Init(const ProgramCache& cache);
  void Draw(const std::vector<FloorDecal*>& decals, const RenderFrame& frame, RenderStats& stats);

 private:
  void DrawEach(RenderStats& stats);
  void DrawBatches(RenderStats& stats);
  void DrawBatch(std::size_t begin, std::size_t end, RenderStats& stats);
  void QueueEach(QuadPass& pass, bool lines);

  bool stencil_ = false;  // the framebuffer has a stencil to fill each pixel once
  QuadPass fillPass_, linePass_;
  QuadPass quads_;
  std::vector<DecalFootprint> footprints_;
  std::vector<Color> fills_;
  std::vector<Color> lines_;
  std::vector<std::size_t> order_;
  std::vector<float> shape_, axis_, color_, line_, clip_;
};

}  // namespace engine
