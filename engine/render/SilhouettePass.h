#pragma once
// SilhouettePass: where anything stands in front of the fighter (a wall, a guard, debris), the
// fighter's shape shows through it in a flat tint, so the player never loses sight of it. It runs
// after the opaque meshes: the fighter's parts are drawn once to mark the pixels where it is seen
// (stencil), then again with the depth test reversed, only where they are covered.
#include <string>
#include <unordered_map>
#include <vector>

#include "GlProgram.h"
#include "GpuMesh.h"
#include "RenderFrame.h"
#include "engine/render/RenderStats.h"

namespace engine {

class MeshRenderer;
class ProgramCache;
class Transform;
struct MeshData;

class SilhouettePass {
 public:
  SilhouettePass() = default;
  ~SilhouettePass();
  SilhouettePass(const SilhouettePass&) = delete;
  SilhouettePass& operator=(const SilhouettePass&) = delete;

  std::string Init(const ProgramCache& cache);
  // Draws the hidden parts of the opaque meshes on `subject` and its descendants; a null subject
  // draws nothing.
  void Draw(const std::vector<MeshRenderer*>& renderers, const Transform* subject, const RenderFrame& frame,
            RenderStats& stats);

  static constexpr float kOpacity = 0.55f;  // of the tint where the fighter is covered

 private:
  const GpuMesh* Mesh(const std::string& name);
  void DrawParts(RenderStats& stats);

  struct Part {
    const GpuMesh* mesh;
    const MeshRenderer* renderer;
  };
  GlProgram program_;
  GLuint instanceVbo_ = 0;
  std::unordered_map<std::string, GpuMesh> meshes_;
  std::vector<Part> parts_;
  std::vector<float> matrices_;  // a model matrix per part, in the order of parts_
  bool stencil_ = false;         // the framebuffer has a stencil buffer to keep the seen pixels apart
};

}  // namespace engine
