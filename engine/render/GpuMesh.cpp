/*
 * Copies a mesh's vertices and indices into GL buffers and records in a vertex array how to read
 * them. A repeated upload reuses the same three GL objects and replaces their contents.
 */
#include "GpuMesh.h"

#include <cstddef>

#include "engine/render/MeshData.h"
#include "engine/render/MeshLibrary.h"

namespace engine {

void GpuMesh::Upload(const MeshData& data, GLuint instanceVbo, int instanceAttributes) {
  if (!vao) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
  }
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  // The index buffer binding is stored in the vertex array, so it has to be made while vao is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  // Divisor 1 steps these attributes once per instance. Their pointers are not set here, because
  // MeshPass::BindRun sets them for each run.
  for (int i = 0; i < instanceAttributes; ++i) {
    glEnableVertexAttribArray(2 + i);
    glVertexAttribDivisor(2 + i, 1);
  }
  glBindVertexArray(0);
  indexCount = static_cast<GLsizei>(data.indices.size());
  revision = MeshLibrary::revision();
}

void GpuMesh::Release() {
  // A borrowed entry holds the same GL names as the box, whose own entry deletes them.
  if (borrowed) return;
  glDeleteVertexArrays(1, &vao);
  glDeleteBuffers(1, &vbo);
  glDeleteBuffers(1, &ibo);
}

}  // namespace engine
