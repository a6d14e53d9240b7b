#pragma once
// GpuMesh: a mesh's vertices and indices on the GPU, with a vertex array that reads position and
// normal (locations 0 and 1) from the mesh and per-instance vec4 attributes (from location 2 on)
// from the pass's instance buffer, which the pass points at each run before drawing.
#include <GLES3/gl3.h>

#include <cstdint>

namespace engine {

struct MeshData;

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
  std::uint64_t revision = 0;  // the mesh library's, when uploaded: a rebuilt recipe uploads again
  bool borrowed = false;       // the fallback box of a missing mesh: not ours to delete

  void Upload(const MeshData& data, GLuint instanceVbo, int instanceAttributes);
  void Release();
};

}  // namespace engine
