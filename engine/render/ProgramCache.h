#pragma once
// ProgramCache: linked GL programs kept on disk between runs where the driver can hand them out
// (glGetProgramBinary), so a later start links from the entry instead of compiling GLSL. An entry
// belongs to one driver (its vendor, renderer and version strings) and one pair of sources; an
// entry that is short, damaged or written under another driver is a miss, never used, and is
// written again after compiling. Without a folder, or when the driver offers no binary format,
// every program is compiled from source.
//
// Entry file, little-endian: "RRPB", version, key hash, driver length and text, binary format,
// binary length, binary checksum, binary.
#include <GLES3/gl3.h>

#include <cstdint>
#include <string>

namespace engine {

class ProgramCache {
 public:
  ProgramCache() = default;  // no cache: every Load misses, Store does nothing
  // Needs a current context when `driver` is empty: then the context's strings name the driver.
  explicit ProgramCache(std::string folder, std::string driver = {});

  bool enabled() const { return !folder_.empty() && formats_ > 0; }
  const std::string& driver() const { return driver_; }
  // Asks the linker to keep the binary retrievable; call before glLinkProgram.
  void PrepareForStore(GLuint program) const;
  // A linked program made from the entry of these sources, or 0 on a miss.
  GLuint Load(const char* vertexSource, const char* fragmentSource) const;
  // Writes the entry of a linked program (replacing the file at once, never half-written).
  void Store(GLuint program, const char* vertexSource, const char* fragmentSource) const;
  std::string EntryPath(const char* vertexSource, const char* fragmentSource) const;

 private:
  std::uint64_t Key(const char* vertexSource, const char* fragmentSource) const;

  std::string folder_;
  std::string driver_;
  GLint formats_ = 0;
};

}  // namespace engine
