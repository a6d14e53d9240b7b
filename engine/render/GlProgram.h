#pragma once
// GlProgram: one linked GLSL ES 3.00 program. Compile and link errors come back as text.
#include <string>

#include <GLES3/gl3.h>

namespace engine {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Returns an error naming `label`, or empty.
  std::string Build(const char* label, const char* vertexSource, const char* fragmentSource);
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace engine
