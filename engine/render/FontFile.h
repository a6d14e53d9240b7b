#pragma once
// FontFile: DejaVu Sans, found among the system's fonts at run time (no font ships with the game).
// RUMBLE_FONT may name another TrueType file.
#include <stb/stb_truetype.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontFile {
 public:
  // The shared, loaded font; null with error() set when none could be loaded.
  static const FontFile* Shared();
  static const std::string& error();
  // The TrueType file to use, or empty with `error` set.
  static std::string Locate(std::string& error);

  const stbtt_fontinfo& info() const { return info_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  const std::string& path() const { return path_; }
  // Reads and parses the file at `path`. Returns an error, or empty.
  std::string Load(const std::string& path);

 private:
  std::vector<std::uint8_t> bytes_;
  stbtt_fontinfo info_{};
  std::string path_;
};

}  // namespace engine
