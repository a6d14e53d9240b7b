/*
 * Finds one TrueType file on the machine, reads it into memory and parses it, once per process.
 * The first call to Shared() or error() runs the search and the load through Cache(), and later
 * calls read the stored outcome. A font installed or an environment variable changed after that
 * has no effect until a restart.
 */
#include "FontFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {

namespace {
constexpr const char* kFontName = "DejaVuSans.ttf";
// Where Debian's fonts-dejavu-core puts its files, and where a local install would.
constexpr const char* kFontRoots[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

struct SharedFont {
  std::unique_ptr<FontFile> font;
  std::string error;
};
const SharedFont& Cache() {
  static const SharedFont shared = [] {
    SharedFont s;
    std::string path = FontFile::Locate(s.error);
    if (path.empty()) return s;
    auto font = std::make_unique<FontFile>();
    s.error = font->Load(path);
    // The font is kept only when Load reported nothing, so Shared() is null exactly when error()
    // is non-empty.
    if (s.error.empty()) s.font = std::move(font);
    return s;
  }();
  return shared;
}
}  // namespace

const FontFile* FontFile::Shared() { return Cache().font.get(); }
const std::string& FontFile::error() { return Cache().error; }

std::string FontFile::Locate(std::string& error) {
  // An empty variable counts as unset. One that names no file is an error and does not fall back
  // to the system font.
  if (const char* custom = std::getenv("RUMBLE_FONT"); custom && *custom) {
    if (std::filesystem::is_regular_file(custom)) return custom;
    error = std::string("RUMBLE_FONT names ") + custom + ", which is not a file";
    return {};
  }
  std::error_code ec;
  for (const char* root : kFontRoots) {
    if (!std::filesystem::is_directory(root, ec)) continue;
    // The error_code forms keep an unreadable directory from throwing; an error ends the walk of
    // this root and the next one is tried.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == kFontName) return it->path().string();
  }
  error = std::string("the font ") + kFontName +
          " was not found under /usr/share/fonts; install the Debian package fonts-dejavu-core";
  return {};
}

std::string FontFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot read the font file " + path;
  // info_ keeps a pointer into bytes_ after stbtt_InitFont, so the bytes must stay unchanged for
  // as long as the font is used.
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (bytes_.empty() || !stbtt_InitFont(&info_, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0)))
    return "the font file " + path + " is not a TrueType font";
  path_ = path;
  return {};
}

}  // namespace engine
