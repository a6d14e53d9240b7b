#pragma once
// RenderStats: what the last drawn frame cost, for tests and benchmarks.
namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int meshInstances = 0;  // mesh renderers drawn (instanced, so many share one draw call)
  int particles = 0;
  int uiQuads = 0;
};

}  // namespace engine
