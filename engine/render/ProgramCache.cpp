/*
 * Saves linked GL programs as checksummed files and turns them back into programs on a later run.
 * Store writes with Writer the same sequence of fields that Load reads with Reader, so the two
 * have to change together, and kVersion with them. Key hashes the driver text and both sources,
 * and gives both the file name and a field inside the entry. Load answers a missing entry or any
 * mismatch with 0. Under Emscripten the GL side is reduced to stubs that do nothing.
 */
#include "ProgramCache.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace engine {

namespace {
namespace fs = std::filesystem;

constexpr char kMagic[4] = {'R', 'R', 'P', 'B'};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kLargestEntry = 16u << 20;  // bytes; anything larger is not ours

// Folds each byte in by exclusive-or and then a multiply that wraps at 64 bits. Passing an earlier
// result as `hash` continues it, so pieces hashed in turn give the same value as the pieces
// joined. Changing a constant changes every file name and checksum, which turns existing entries
// into misses.
std::uint64_t Fnv(const void* data, std::size_t size, std::uint64_t hash = 1469598103934665603ull) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

std::string GlString(GLenum name) {
  // glGetString may return null, from which a std::string must not be built, so null becomes empty
  // text.
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

class Writer {
 public:
  // Copies the object's bytes as they lie in memory, so T has to be a plain value without
  // pointers, and the byte order is the machine's own.
  template <class T>
  void Put(const T& value) {
    Bytes(&value, sizeof value);
  }
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    out_.insert(out_.end(), p, p + size);
  }
  const std::vector<char>& data() const { return out_; }

 private:
  std::vector<char> out_;
};

// Reads fields from an entry; every read past the end fails, and a failed reader stays failed.
class Reader {
 public:
  // Keeps a reference, not a copy: the vector must outlive the reader and any pointer that Take
  // handed out.
  explicit Reader(const std::vector<char>& in) : in_(in) {}
  template <class T>
  bool Get(T& value) {
    return Bytes(&value, sizeof value);
  }
  bool Bytes(void* out, std::size_t size) {
    // Compares with what is left instead of adding to at_, which could wrap for a huge length. at_
    // never passes the end, so the subtraction cannot wrap either: with 10 bytes and at_ at 8,
    // asking for 4 fails because 4 > 2.
    if (!ok_ || size > in_.size() - at_) return ok_ = false;
    std::memcpy(out, in_.data() + at_, size);
    at_ += size;
    return true;
  }
  // Like Bytes, but returns a pointer into the input instead of copying, so a damaged length never
  // causes a large allocation.
  const char* Take(std::size_t size) {
    if (!ok_ || size > in_.size() - at_) {
      ok_ = false;
      return nullptr;
    }
    const char* p = in_.data() + at_;
    at_ += size;
    return p;
  }
  // Requires the input to be used up exactly, so an entry with extra bytes at its end is refused
  // as well.
  bool finished() const { return ok_ && at_ == in_.size(); }

 private:
  const std::vector<char>& in_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

std::vector<char> ReadFile(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  // Missing and oversized files both come back empty, and the Reader in Load then fails on its
  // first field.
  if (ec || size > kLargestEntry) return {};
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

ProgramCache::ProgramCache(std::string folder, std::string driver)
    : folder_(std::move(folder)), driver_(std::move(driver)) {
  if (driver_.empty()) driver_ = GlString(GL_VENDOR) + '\n' + GlString(GL_RENDERER) + '\n' + GlString(GL_VERSION);
#ifndef __EMSCRIPTEN__  // WebGL has no program binaries
  // While formats_ is 0, enabled() is false, and PrepareForStore, Load and Store return without
  // touching GL or the disk.
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats_);
#endif
}

std::uint64_t ProgramCache::Key(const char* vertexSource, const char* fragmentSource) const {
  std::uint64_t h = Fnv(driver_.data(), driver_.size());
  // The zero byte marks where one part ends. Without it, sources "ab" and "c" would hash the same
  // as "a" and "bc".
  h = Fnv("\0", 1, h);
  h = Fnv(vertexSource, std::strlen(vertexSource), h);
  h = Fnv("\0", 1, h);
  return Fnv(fragmentSource, std::strlen(fragmentSource), h);
}

std::string ProgramCache::EntryPath(const char* vertexSource, const char* fragmentSource) const {
  char name[32];
  // Sixteen hex digits, ".bin" and the terminator take 21 of the 32 characters.
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(Key(vertexSource, fragmentSource)));
  return (fs::path(folder_) / name).string();
}

#ifdef __EMSCRIPTEN__
void ProgramCache::PrepareForStore(GLuint) const {}
GLuint ProgramCache::Load(const char*, const char*) const { return 0; }
void ProgramCache::Store(GLuint, const char*, const char*) const {}
#else
void ProgramCache::PrepareForStore(GLuint program) const {
  if (enabled()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

GLuint ProgramCache::Load(const char* vertexSource, const char* fragmentSource) const {
  if (!enabled()) return 0;
  const std::vector<char> entry = ReadFile(EntryPath(vertexSource, fragmentSource));
  Reader r(entry);
  char magic[4] = {};
  std::uint32_t version = 0, driverLength = 0, length = 0;
  std::uint64_t key = 0, checksum = 0;
  GLenum format = 0;
  // The results of these reads can be ignored because a failed reader stays failed; the single
  // finished() test below covers them all.
  r.Bytes(magic, sizeof magic);
  r.Get(version);
  r.Get(key);
  r.Get(driverLength);
  const char* driver = r.Take(driverLength);
  r.Get(format);
  r.Get(length);
  r.Get(checksum);
  const char* binary = r.Take(length);
  // This return guards the lines below: past it every read has succeeded, so `driver` and `binary`
  // point into `entry` and their lengths lie within it.
  if (!r.finished() || std::memcmp(magic, kMagic, sizeof magic) != 0 || version != kVersion) return 0;
  // The key is only a hash, so the driver text is compared in full too.
  if (key != Key(vertexSource, fragmentSource) || std::string_view(driver, driverLength) != driver_) return 0;
  if (Fnv(binary, length) != checksum) return 0;
  const GLuint program = glCreateProgram();
  glProgramBinary(program, format, binary, static_cast<GLsizei>(length));
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // A driver may refuse a binary and raise an error. Draining the queue keeps a later glGetError,
  // such as the one in Store, from taking that error for its own.
  while (glGetError() != GL_NO_ERROR) {
  }
  if (linked) return program;
  glDeleteProgram(program);
  return 0;
}

void ProgramCache::Store(GLuint program, const char* vertexSource, const char* fragmentSource) const {
  if (!enabled()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<char> binary(static_cast<std::size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, binary.data());
  if (glGetError() != GL_NO_ERROR || written <= 0) return;
  // The driver may write less than the length it announced; the stored length and checksum cover
  // only the bytes really written.
  binary.resize(static_cast<std::size_t>(written));
  Writer w;
  w.Bytes(kMagic, sizeof kMagic);
  w.Put(kVersion);
  w.Put(Key(vertexSource, fragmentSource));
  w.Put(static_cast<std::uint32_t>(driver_.size()));
  w.Bytes(driver_.data(), driver_.size());
  w.Put(format);
  w.Put(static_cast<std::uint32_t>(binary.size()));
  w.Put(Fnv(binary.data(), binary.size()));
  w.Bytes(binary.data(), binary.size());
  // A cache that cannot be written only costs the next start its compile.
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // Each process writes its own temporary, so two games storing one entry never mix their bytes.
  const fs::path path = EntryPath(vertexSource, fragmentSource);
  const fs::path temporary = path.string() + "." + std::to_string(::getpid()) + ".tmp";
  {
    // The braces end the stream's life before the rename below, so the file is flushed and closed
    // by then.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(w.data().data(), static_cast<std::streamsize>(w.data().size()));
    if (!out) return;
  }
  fs::rename(temporary, path, ec);
  if (ec) fs::remove(temporary, ec);
}
#endif

}  // namespace engine
