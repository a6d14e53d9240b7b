#pragma once
// MeshPass: draws mesh renderers. Opaque ones are grouped by surface pattern and mesh and drawn
// instanced (one draw call per pattern and mesh kind), near to far inside a run so the depth test
// spares the pixels behind; transparent ones are sorted far to near and drawn after, with runs of
// the same mesh still sharing a call. Each pattern has its own build of the lit shader.
#include <string>
#include <unordered_map>
#include <vector>

#include "GlProgram.h"
#include "GpuMesh.h"
#include "ProgramCache.h"
#include "RenderFrame.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"

namespace engine {

struct MeshData;

class MeshPass {
 public:
  MeshPass() = default;
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  std::string Init(const ProgramCache& cache);
  void DrawOpaque(const std::vector<MeshRenderer*>& renderers, const RenderFrame& frame, RenderStats& stats);
  void DrawTransparent(const std::vector<MeshRenderer*>& renderers, const RenderFrame& frame, RenderStats& stats);

 private:
  struct Item {
    const GpuMesh* mesh;
    const MeshRenderer* renderer;
    float depth;
    std::size_t order;  // in the renderer list, for the far-to-near sort's ties
    int pattern;        // which build of the lit shader draws it
  };
  const GpuMesh* Mesh(const std::string& name);
  Item MakeItem(const MeshRenderer& r, const RenderFrame& frame);
  void Begin(const RenderFrame& frame, int pattern);
  void DrawRuns(std::vector<Item>& items, const RenderFrame& frame, RenderStats& stats);
  // Draws the outlined instances of the runs just drawn again as dark back-face shells.
  void DrawOutlines(const std::vector<Item>& items, const RenderFrame& frame, RenderStats& stats);
  // The mesh an outline shell of `mesh` is drawn with: a coarser one of the same shape where there
  // is one (the shell is pushed out further than the facets cut in), else the mesh itself.
  const GpuMesh& ShellOf(const GpuMesh& mesh);
  // Binds the mesh of the run [start, end) with its slice of the instance buffer.
  void BindRun(const GpuMesh& mesh, std::size_t start);
  void AppendInstance(const MeshRenderer& r);

  // The lit shader of a pattern, built the first time something of that pattern is drawn.
  const GlProgram& Program(int pattern);

  GlProgram programs_[kPatternCount];  // by MeshPattern
  bool built_[kPatternCount] = {};
  ProgramCache cache_;
  GlProgram outlineProgram_;
  GLuint instanceVbo_ = 0;
  std::unordered_map<std::string, GpuMesh> meshes_;
  std::vector<Item> items_;
  std::vector<float> instances_;
};

}  // namespace engine
