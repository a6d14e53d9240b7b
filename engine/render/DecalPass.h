#pragma once
// DecalPass: floor decals, drawn after the opaque meshes and blob shadows. Decals are batched by
// the floor height they lie at; each batch is one quad over the floor area its decals cover.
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
  void DrawBatch(std::size_t begin, std::size_t end, RenderStats& stats);

  QuadPass quads_;
  std::vector<DecalFootprint> footprints_;
  std::vector<Color> fills_;
  std::vector<Color> lines_;
  std::vector<std::size_t> order_;
  std::vector<float> shape_, axis_, color_, line_, clip_;
};

}  // namespace engine
