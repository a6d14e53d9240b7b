#include "SilhouettePass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out float vRim;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 c0 = iModel0.xyz, c1 = iModel1.xyz, c2 = iModel2.xyz;
  vec3 normal = normalize(mat3(c0 / dot(c0, c0), c1 / dot(c1, c1), c2 / dot(c2, c2)) * aNormal);
  vRim = 1.0 - abs(dot(normal, normalize(uCameraPosition - world.xyz)));
  gl_Position = uViewProjection * world;
}
)";

// A flat tint, stronger towards the edges so the shape reads against any wall.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in float vRim;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
  fragColor = vec4(uTint.rgb, clamp(uTint.a * (0.75 + 0.6 * vRim), 0.0, 1.0));
}
)";

constexpr Vec4 kTint{0.45f, 0.85f, 1.f, SilhouettePass::kOpacity};
}  // namespace

SilhouettePass::~SilhouettePass() {
  for (auto& [name, m] : meshes_) m.Release();
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
}

std::string SilhouettePass::Init(const ProgramCache& cache) {
  GLint bits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &bits);
  while (glGetError() != GL_NO_ERROR) {
  }
  stencil_ = bits > 0;
  glGenBuffers(1, &instanceVbo_);
  return program_.Build("silhouette", kVertex, kFragment, cache);
}

const GpuMesh* SilhouettePass::Mesh(const std::string& name) {
  auto it = meshes_.find(name);
  if (it != meshes_.end() && it->second.revision == MeshLibrary::revision()) return &it->second;
  // A missing mesh is reported by the mesh pass, which draws a box in its place; its shape is no
  // help here.
  const MeshData* data = MeshLibrary::Find(name);
  if (!data) return nullptr;
  GpuMesh& gpu = meshes_[name];
  gpu.Upload(*data, instanceVbo_, 4);
  return &gpu;
}

void SilhouettePass::DrawParts(RenderStats& stats) {
  // Parts of one mesh share a call, each with its model matrix as an instance.
  std::size_t start = 0;
  while (start < parts_.size()) {
    std::size_t end = start + 1;
    while (end < parts_.size() && parts_[end].mesh == parts_[start].mesh) ++end;
    glBindVertexArray(parts_[start].mesh->vao);
    for (int i = 0; i < 4; ++i) {
      const std::size_t offset = (start * 16 + i * 4) * sizeof(float);
      glVertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, 16 * sizeof(float), reinterpret_cast<const void*>(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, parts_[start].mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(end - start));
    ++stats.drawCalls;
    start = end;
  }
  glBindVertexArray(0);
}

void SilhouettePass::Draw(const std::vector<MeshRenderer*>& renderers, const Transform* subject,
                          const RenderFrame& frame, RenderStats& stats) {
  if (!subject) return;
  parts_.clear();
  for (const MeshRenderer* r : renderers)
    if (!r->transparent && r->transform().IsChildOf(*subject))
      if (const GpuMesh* mesh = Mesh(r->mesh)) parts_.push_back({mesh, r});
  if (parts_.empty()) return;
  std::sort(parts_.begin(), parts_.end(), [](const Part& a, const Part& b) { return a.mesh < b.mesh; });
  matrices_.clear();
  for (const Part& part : parts_) {
    const Mat4 m = part.renderer->meshMatrix();
    const float* p = glm::value_ptr(m);
    matrices_.insert(matrices_.end(), p, p + 16);
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices_.size() * sizeof(float)), matrices_.data(),
               GL_STREAM_DRAW);
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniform3fv(program_.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.cameraPosition));
  glUniform4fv(program_.Uniform("uTint"), 1, glm::value_ptr(kTint));
  glDepthMask(GL_FALSE);
  if (stencil_) {
    // Mark where the fighter is seen, its own parts in front of one another included. Pulled a
    // little towards the camera so its own pixels pass whatever rounding the mesh pass did.
    // The frame's clear emptied the stencil.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -4.f);
    DrawParts(stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Tint each covered pixel once, however many parts lie behind it.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  } else {
    // Without a stencil its own pixels are told apart by depth alone.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.f, -4.f);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_GREATER);
  DrawParts(stats);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
