/*
 * Turns a pair of shader sources into a linked GL program. The program cache is asked first; an id
 * of 0 from it means a miss, and then the sources are compiled, linked and offered to the cache.
 * Building and destroying a held program both need a current GL context.
 */
#include "GlProgram.h"

#include <vector>

#include "ProgramCache.h"

namespace engine {

namespace {
std::string Compile(GLenum kind, const char* source, GLuint& out) {
  out = glCreateShader(kind);
  glShaderSource(out, 1, &source, nullptr);
  glCompileShader(out);
  GLint ok = 0;
  glGetShaderiv(out, GL_COMPILE_STATUS, &ok);
  if (ok) return {};
  GLint length = 0;
  glGetShaderiv(out, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminator and is 0 without a log; one zeroed byte at least
  // keeps log.data() a valid, empty string.
  std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
  glGetShaderInfoLog(out, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
}
}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

std::string GlProgram::Build(const char* label, const char* vertexSource, const char* fragmentSource) {
  return Build(label, vertexSource, fragmentSource, ProgramCache{});
}

std::string GlProgram::Build(const char* label, const char* vertexSource, const char* fragmentSource,
                             const ProgramCache& cache) {
  // A rebuild drops the old program first, and the next line overwrites its id, so the id is not
  // deleted twice.
  if (id_) glDeleteProgram(id_);
  id_ = cache.Load(vertexSource, fragmentSource);
  fromCache_ = id_ != 0;
  if (fromCache_) return {};
  GLuint vs = 0, fs = 0;
  std::string error = Compile(GL_VERTEX_SHADER, vertexSource, vs);
  if (error.empty()) error = Compile(GL_FRAGMENT_SHADER, fragmentSource, fs);
  if (error.empty()) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    cache.PrepareForStore(id_);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetProgramInfoLog(id_, sizeof log, nullptr, log);
      error = std::string("link: ") + log;
    } else {
      cache.Store(id_, vertexSource, fragmentSource);
    }
  }
  // GL only marks an attached shader for deletion and frees it with the program, so this is right
  // after a good link as well as after an error.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  return error.empty() ? error : std::string(label) + " program: " + error;
}

}  // namespace engine
