#include "SilhouettePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Transform.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uCameraPosition;
out float vRim;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 c0 = uModel[0].xyz, c1 = uModel[1].xyz, c2 = uModel[2].xyz;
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
  for (auto& [name, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
}

std::string SilhouettePass::Init(const ProgramCache& cache) {
  GLint bits = 0;
  glGetIntegerv(GL_STENCIL_BITS, &bits);
  while (glGetError() != GL_NO_ERROR) {
  }
  stencil_ = bits > 0;
  return program_.Build("silhouette", kVertex, kFragment, cache);
}

void SilhouettePass::Upload(GpuMesh& gpu, const MeshData& data) {
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(data.indices.size());
  gpu.revision = MeshLibrary::revision();
}

const SilhouettePass::GpuMesh* SilhouettePass::Mesh(const std::string& name) {
  auto it = meshes_.find(name);
  if (it != meshes_.end() && it->second.revision == MeshLibrary::revision()) return &it->second;
  // A missing mesh is reported by the mesh pass, which draws a box in its place; its shape is no
  // help here.
  const MeshData* data = MeshLibrary::Find(name);
  if (!data) return nullptr;
  GpuMesh& gpu = meshes_[name];
  Upload(gpu, *data);
  return &gpu;
}

void SilhouettePass::DrawParts(RenderStats& stats) {
  const GLint model = program_.Uniform("uModel");
  for (const MeshRenderer* r : parts_) {
    const GpuMesh* mesh = Mesh(r->mesh);
    if (!mesh) continue;
    const Mat4 m = r->meshMatrix();
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(m));
    glBindVertexArray(mesh->vao);
    glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
  }
  glBindVertexArray(0);
}

void SilhouettePass::Draw(const std::vector<MeshRenderer*>& renderers, const Transform* subject,
                          const RenderFrame& frame, RenderStats& stats) {
  if (!subject) return;
  parts_.clear();
  for (const MeshRenderer* r : renderers)
    if (!r->transparent && r->transform().IsChildOf(*subject)) parts_.push_back(r);
  if (parts_.empty()) return;
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(frame.viewProjection));
  glUniform3fv(program_.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.cameraPosition));
  glUniform4fv(program_.Uniform("uTint"), 1, glm::value_ptr(kTint));
  glDepthMask(GL_FALSE);
  if (stencil_) {
    // Mark where the fighter is seen, its own parts in front of one another included. Pulled a
    // little towards the camera so its own pixels pass whatever rounding the mesh pass did.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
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
