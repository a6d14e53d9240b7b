#pragma once
// ParticlePass: every particle of every effect as camera-facing quads: one instanced draw for the
// additive effects and one for the alpha-blended ones.
#include "QuadPass.h"
#include "RenderFrame.h"

namespace engine {

class ProgramCache;

class ParticlePass {
 public:
  std::string Init(const ProgramCache& cache);
  void Draw(const RenderFrame& frame, RenderStats& stats);

 private:
  void Gather(bool additive);
  QuadPass quads_;
};

}  // namespace engine
