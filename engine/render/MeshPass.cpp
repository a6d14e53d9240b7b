/*
 * Draws mesh renderers with instancing. DrawOpaque and DrawTransparent each pick their renderers
 * into items_ and sort them; DrawRuns then writes one block of floats per item in that order and
 * draws neighbours that share mesh and pattern with one call. An item's index is thus also its
 * instance index, which BindRun relies on. DrawOutlines reads the buffer DrawRuns has just filled,
 * so it must follow it with the same list. Init has to come first, as it makes the instance buffer
 * and the plain program.
 */
#include "MeshPass.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "Shaders.h"
#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
// 16 + 4 + 4 floats, read as six vec4 attributes at locations 2 to 7. The 6 passed to Upload and
// the loop in BindRun must change with it.
constexpr int kFloatsPerInstance = 24;  // model matrix, colour, emissive (+ unlit flag)

// GLSL wants #version ahead of the code, so the first line is cut off and written anew with the
// define behind it. Pattern 2 gets "#define PATTERN 2" and the label "mesh_pattern2". The source
// must contain a line break.
std::string BuildPattern(GlProgram& program, int pattern, const ProgramCache& cache) {
  const std::string body = std::strchr(shaders::kMeshFragment, '\n') + 1;  // after the #version line
  const std::string label = "mesh_pattern" + std::to_string(pattern);
  const std::string source = "#version 300 es\n#define PATTERN " + std::to_string(pattern) + "\n" + body;
  return program.Build(label.c_str(), shaders::kMeshVertex, source.c_str(), cache);
}
}  // namespace

MeshPass::~MeshPass() {
  for (auto& [name, m] : meshes_) m.Release();
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
}

std::string MeshPass::Init(const ProgramCache& cache) {
  glGenBuffers(1, &instanceVbo_);
  cache_ = cache;
  // The plain program is built at once, and its failure fails Init, because Program() falls back
  // to it for other patterns.
  if (std::string error = BuildPattern(programs_[kPatternNone], kPatternNone, cache); !error.empty()) return error;
  built_[kPatternNone] = true;
  return outlineProgram_.Build("outline", shaders::kOutlineVertex, shaders::kOutlineFragment, cache);
}

// Returns the GPU copy of a mesh, uploading it when it is new or the library's revision has moved
// on. The pointer stays valid while other meshes are added, since unordered_map does not move its
// elements; Items depend on that.
const GpuMesh* MeshPass::Mesh(const std::string& name) {
  auto it = meshes_.find(name);
  if (it != meshes_.end() && it->second.revision == MeshLibrary::revision()) return &it->second;
  const MeshData* data = MeshLibrary::Find(name);
  if (!data) {
    if (it == meshes_.end()) Log::Warning("MeshRenderer: no mesh named \"" + name + "\"; drawing a box");
    // The box is a built-in primitive, so this recursion ends after one step. The copy carries the
    // box's revision, so the missing name is not looked up again until the library changes.
    GpuMesh fallback = *Mesh("box");
    fallback.borrowed = true;
    return &(meshes_[name] = fallback);
  }
  GpuMesh& gpu = meshes_[name];
  gpu.Upload(*data, instanceVbo_, 6);
  return &gpu;
}

// Most scenes show one or two patterns; building the others at start would only slow it.
const GlProgram& MeshPass::Program(int pattern) {
  if (!built_[pattern]) {
    // Set before the build, so a pattern that fails is reported once and not compiled again every
    // frame.
    built_[pattern] = true;
    if (std::string error = BuildPattern(programs_[pattern], pattern, cache_); !error.empty()) {
      Log::Error("MeshPass: " + error + "; drawing the pattern plain");
      return programs_[kPatternNone];
    }
  }
  return programs_[pattern].id() ? programs_[pattern] : programs_[kPatternNone];
}

MeshPass::Item MeshPass::MakeItem(const MeshRenderer& r, const RenderFrame& frame) {
  // Unlit renderers and patterns out of range use program 0, which keeps the value a valid index
  // into programs_ and built_.
  const int pattern = !r.unlit && r.pattern > 0 && r.pattern < kPatternCount ? r.pattern : 0;
  // Depth is measured along the view direction, not as straight distance: with the camera at the
  // origin looking along (0, 0, 1), an object at (3, 0, 4) has depth 4, not 5.
  return {Mesh(r.mesh), &r, glm::dot(r.transform().position() - frame.cameraPosition, frame.cameraForward), 0, pattern};
}

// Uniform values belong to one program, so the frame's values are sent again at each switch of
// pattern.
void MeshPass::Begin(const RenderFrame& frame, int pattern) {
  const GlProgram& program = Program(pattern);
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(frame.lightDirection));
  glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(frame.lightColor));
  glUniform3fv(program.Uniform("uSkyColor"), 1, glm::value_ptr(frame.skyColor));
  glUniform3fv(program.Uniform("uGroundColor"), 1, glm::value_ptr(frame.groundColor));
  glUniform3fv(program.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.cameraPosition));
  glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(frame.fogColor));
  glUniform2f(program.Uniform("uFogRange"), frame.fogStart, frame.fogEnd);
}

void MeshPass::AppendInstance(const MeshRenderer& r) {
  // glm stores matrices by column, so these 16 floats reach the shader as four column vectors at
  // locations 2 to 5.
  const Mat4 m = r.meshMatrix();
  const float* p = glm::value_ptr(m);
  instances_.insert(instances_.end(), p, p + 16);
  Color c = r.finalColor();
  c.a *= r.coverAlpha;
  instances_.insert(instances_.end(), {c.r, c.g, c.b, c.a});
  // The shader's instance kind: 0 lit, 1 unlit, 1 + pattern; outlined ones carry 16 more.
  float kind = r.unlit ? 1.f : r.pattern > 0 ? 1.f + static_cast<float>(r.pattern) : 0.f;
  // An outlined renderer with pattern 2 gets 1 + 2 + 16 = 19.
  if (r.outline) kind += 16.f;
  instances_.insert(instances_.end(), {r.emissive.r, r.emissive.g, r.emissive.b, kind});
}

// OpenGL ES 3.0 has no draw call with a first instance, so the run's start goes into the attribute
// offsets: for start 10, the colour (i = 4) begins at (240 + 16) * 4 = 1024 bytes. The pointers
// capture the buffer bound to GL_ARRAY_BUFFER, which must be instanceVbo_; DrawRuns binds it, and
// an Upload in between leaves it bound.
void MeshPass::BindRun(const GpuMesh& mesh, std::size_t start) {
  constexpr GLsizei stride = kFloatsPerInstance * sizeof(float);
  glBindVertexArray(mesh.vao);
  for (int i = 0; i < 6; ++i) {
    const std::size_t offset = (start * kFloatsPerInstance + i * 4) * sizeof(float);
    glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
  }
}

const GpuMesh& MeshPass::ShellOf(const GpuMesh& mesh) {
  static constexpr std::pair<const char*, const char*> kShells[] = {
      {"sphere", "ball"}, {"capsule", "capsule_low"}, {"cylinder", "cylinder_low"}};
  for (const auto& [fine, coarse] : kShells)
    if (&mesh == Mesh(fine)) return *Mesh(coarse);
  return mesh;
}

// Runs are formed by mesh alone here, so boxes of two patterns that lie next to each other in the
// list share a call. One outlined item is enough to draw the whole run; the 16 added to the
// instance kind tells the outlined ones apart.
void MeshPass::DrawOutlines(const std::vector<Item>& items, const RenderFrame& frame, RenderStats& stats) {
  bool begun = false;
  std::size_t start = 0;
  while (start < items.size()) {
    std::size_t end = start + 1;
    bool outlined = items[start].renderer->outline;
    while (end < items.size() && items[end].mesh == items[start].mesh) outlined |= items[end++].renderer->outline;
    if (outlined) {
      if (!begun) {
        outlineProgram_.Use();
        glUniformMatrix4fv(outlineProgram_.Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(frame.viewProjection));
        glUniform1f(outlineProgram_.Uniform("uOutlineWidth"), 0.035f);
        // With front faces culled, only the far side of the widened shell remains, which shows as
        // a rim around the mesh. Culling must return to GL_BACK afterwards for the normal passes.
        glCullFace(GL_FRONT);
        begun = true;
      }
      const GpuMesh& mesh = ShellOf(*items[start].mesh);
      BindRun(mesh, start);
      glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(end - start));
      ++stats.drawCalls;
    }
    start = end;
  }
  if (begun) glCullFace(GL_BACK);
  glBindVertexArray(0);
}

void MeshPass::DrawRuns(std::vector<Item>& items, const RenderFrame& frame, RenderStats& stats) {
  instances_.clear();
  for (const Item& item : items) AppendInstance(*item.renderer);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Replacing the whole store, rather than writing into it, lets the driver hand out new memory
  // while earlier draws still read the old.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(),
               GL_STREAM_DRAW);
  std::size_t start = 0;
  // No item has pattern -1, so the first run always calls Begin.
  int pattern = -1;
  while (start < items.size()) {
    std::size_t end = start + 1;
    while (end < items.size() && items[end].mesh == items[start].mesh && items[end].pattern == items[start].pattern)
      ++end;
    if (items[start].pattern != pattern) Begin(frame, pattern = items[start].pattern);
    const GpuMesh& mesh = *items[start].mesh;
    BindRun(mesh, start);
    const auto count = static_cast<GLsizei>(end - start);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats.drawCalls;
    // A box has 36 indices, so 10 of them add 36 / 3 * 10 = 120 triangles.
    stats.triangles += mesh.indexCount / 3 * count;
    stats.meshInstances += count;
    start = end;
  }
  glBindVertexArray(0);
}

void MeshPass::DrawOpaque(const std::vector<MeshRenderer*>& renderers, const RenderFrame& frame, RenderStats& stats) {
  items_.clear();
  for (const MeshRenderer* r : renderers)
    if (!r->transparent && r->coverAlpha >= 1.f) items_.push_back(MakeItem(*r, frame));
  if (items_.empty()) return;
  // The patterned floors and walls last, as they lie behind most of what stands on them.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.pattern != b.pattern) return a.pattern < b.pattern;
    // Comparing mesh addresses gives no meaningful order; it only brings equal meshes together so
    // that they form one run.
    return a.mesh != b.mesh ? a.mesh < b.mesh : a.depth < b.depth;
  });
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawRuns(items_, frame, stats);
  DrawOutlines(items_, frame, stats);
}

void MeshPass::DrawTransparent(const std::vector<MeshRenderer*>& renderers, const RenderFrame& frame,
                               RenderStats& stats) {
  items_.clear();
  // This test is the reverse of the one in DrawOpaque: a renderer not marked transparent moves
  // here as soon as its coverAlpha falls below 1. Outlines are not drawn in this pass.
  for (const MeshRenderer* r : renderers)
    if (r->transparent || r->coverAlpha < 1.f) {
      items_.push_back(MakeItem(*r, frame));
      items_.back().order = items_.size();
    }
  if (items_.empty()) return;
  // Far to near, ties in list order; std::sort with the order as the tie-break needs no buffer,
  // where stable_sort takes one from the heap each frame.
  std::sort(items_.begin(), items_.end(),
            [](const Item& a, const Item& b) { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still tested against the depth of opaque ones but do not write their
  // own. Writing must be turned on again afterwards, because glClear obeys the depth mask too.
  glDepthMask(GL_FALSE);
  DrawRuns(items_, frame, stats);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
