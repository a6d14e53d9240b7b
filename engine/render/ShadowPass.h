#pragma once
// ShadowPass: blob shadows as soft discs on the ground, one instanced draw call.
#include <vector>

#include "QuadPass.h"
#include "RenderFrame.h"

namespace engine {

class ProgramCache;

class BlobShadow;

class ShadowPass {
 public:
  std::string Init(const ProgramCache& cache);
  void Draw(const std::vector<BlobShadow*>& shadows, const RenderFrame& frame, RenderStats& stats);

 private:
  QuadPass quads_;
};

}  // namespace engine
