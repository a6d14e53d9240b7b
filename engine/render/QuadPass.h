#pragma once
// QuadPass: the shared machinery of the instanced quad passes (blob shadows, particles): one
// corner buffer of a unit quad and a streamed buffer of per-instance floats.
#include <string>
#include <vector>

#include "GlProgram.h"
#include "engine/render/RenderStats.h"

namespace engine {

class ProgramCache;

class QuadPass {
 public:
  QuadPass() = default;
  ~QuadPass();
  QuadPass(const QuadPass&) = delete;
  QuadPass& operator=(const QuadPass&) = delete;

  // `layout` lists the float count of each instance attribute (locations 1, 2, ...).
  std::string Init(const char* label, const char* vs, const char* fs, std::vector<int> layout,
                   const ProgramCache& cache);
  const GlProgram& program() const { return program_; }
  std::vector<float>& instances() { return instances_; }
  int floatsPerInstance() const { return stride_; }
  // Draws the instances gathered so far, then forgets them.
  void Flush(RenderStats& stats);

 private:
  GlProgram program_;
  GLuint vao_ = 0, corners_ = 0, instanceVbo_ = 0;
  int stride_ = 0;
  std::vector<float> instances_;
};

}  // namespace engine
