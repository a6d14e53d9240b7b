#pragma once
// GlProgram: one linked GLSL ES 3.00 program. Compile and link errors come back as text.
#include <GLES3/gl3.h>

#include <string>

namespace engine {

class ProgramCache;

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Returns an error naming `label`, or empty. A cache entry of the same sources is used when it
  // is sound; otherwise the program is compiled and its entry written.
  std::string Build(const char* label, const char* vertexSource, const char* fragmentSource, const ProgramCache& cache);
  std::string Build(const char* label, const char* vertexSource, const char* fragmentSource);
  bool fromCache() const { return fromCache_; }
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
  bool fromCache_ = false;
};

}  // namespace engine
