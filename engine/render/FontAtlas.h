#pragma once
// FontAtlas: the glyphs of the UI font packed into one 8-bit coverage texture: printable ASCII,
// Latin-1 and Latin Extended-A (every accent of English, French, German, Italian and Spanish,
// with Œ and œ), typographic quotes, dashes, the ellipsis and the euro sign.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFile;

class FontAtlas {
 public:
  static constexpr float kBakedHeight = 40.f;  // pixels of one line at the baked size
  static constexpr int kSize = 1024;           // texture width and height, pixels

  struct Glyph {
    // Quad corners relative to the pen on the baseline, baked pixels, y up.
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;  // v0 is the glyph's top row
    float advance;         // baked pixels
  };

  // The process's atlas, built on first use; null with error() when the font is missing.
  static const FontAtlas* Shared();
  static const std::string& error();

  std::string Build(const FontFile& font);
  // The glyph of a code point; '?' for one the atlas lacks.
  const Glyph& Find(char32_t codePoint) const;
  bool Has(char32_t codePoint) const { return glyphs_.count(codePoint) != 0; }
  float ascent() const { return ascent_; }    // baked pixels above the baseline
  float descent() const { return descent_; }  // baked pixels below it (positive)
  float Kerning(char32_t a, char32_t b) const;
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  const FontFile* font_ = nullptr;
  float scale_ = 1.f;
  std::vector<std::uint8_t> pixels_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  float ascent_ = 0.f;
  float descent_ = 0.f;
};

}  // namespace engine
