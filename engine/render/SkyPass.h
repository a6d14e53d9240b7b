#pragma once
// SkyPass: the sky gradient over the whole screen, drawn first, behind every mesh.
#include <string>

#include "QuadPass.h"
#include "RenderFrame.h"

namespace engine {

class ProgramCache;

class SkyPass {
 public:
  std::string Init(const ProgramCache& cache);
  void Draw(const RenderFrame& frame, RenderStats& stats);

 private:
  QuadPass quad_;
};

}  // namespace engine
