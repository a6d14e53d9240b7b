/*
 * Owns the GL objects behind instanced quad drawing. Init builds the program and records the
 * corner and instance attributes in one vertex array; after that, callers append floats to
 * instances() and Flush uploads, draws and clears them. Init has to succeed before Flush, which
 * divides by the stride that Init computes.
 */
#include "QuadPass.h"

namespace engine {

// A zero handle was never created, as when the program failed to build, and is skipped.
QuadPass::~QuadPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (corners_) glDeleteBuffers(1, &corners_);
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
}

std::string QuadPass::Init(const char* label, const char* vs, const char* fs, std::vector<int> layout,
                           const ProgramCache& cache) {
  if (std::string error = program_.Build(label, vs, fs, cache); !error.empty()) return error;
  // The order suits a triangle strip: corners 0, 1, 2 form one half of the square and 1, 2, 3 the
  // other.
  static const float kCorners[8] = {-1.f, -1.f, 1.f, -1.f, -1.f, 1.f, 1.f, 1.f};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &corners_);
  glGenBuffers(1, &instanceVbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  stride_ = 0;
  for (int n : layout) stride_ += n;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  int offset = 0;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const auto loc = static_cast<GLuint>(i + 1);
    glEnableVertexAttribArray(loc);
    // For a layout of {4, 4} the stride is 8 floats, or 32 bytes, and location 2 starts at byte
    // 16.
    glVertexAttribPointer(loc, layout[i], GL_FLOAT, GL_FALSE, stride_ * static_cast<GLsizei>(sizeof(float)),
                          reinterpret_cast<const void*>(static_cast<std::size_t>(offset) * sizeof(float)));
    // Advances once per instance, while the corners at location 0 advance per vertex.
    glVertexAttribDivisor(loc, 1);
    offset += layout[i];
  }
  glBindVertexArray(0);
  return {};
}

void QuadPass::Flush(RenderStats& stats) {
  const auto count = static_cast<GLsizei>(instances_.size() / static_cast<std::size_t>(stride_));
  if (count == 0) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(),
               GL_STREAM_DRAW);
  glBindVertexArray(vao_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  glBindVertexArray(0);
  ++stats.drawCalls;
  stats.triangles += 2 * count;
  instances_.clear();
}

}  // namespace engine
