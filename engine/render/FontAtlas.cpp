/*
 * Packs the UI font's glyphs into one texture with stb_truetype and answers lookups in baked
 * pixels. Shared and error read one cached result, so whichever is called first triggers the
 * build. Build keeps a pointer to the font for Kerning, so the font must outlive the atlas.
 */
#include "FontAtlas.h"

#include <stb/stb_truetype.h>

#include <memory>

#include "FontFile.h"

namespace engine {

namespace {
struct SharedAtlas {
  std::unique_ptr<FontAtlas> atlas;
  std::string error;
};
const SharedAtlas& Cache() {
  // Runs once per process, and a failure is kept too: later calls get the same null atlas and
  // error without a retry.
  static const SharedAtlas shared = [] {
    SharedAtlas s;
    const FontFile* font = FontFile::Shared();
    if (!font) {
      s.error = FontFile::error();
      return s;
    }
    auto atlas = std::make_unique<FontAtlas>();
    s.error = atlas->Build(*font);
    if (s.error.empty()) s.atlas = std::move(atlas);
    return s;
  }();
  return shared;
}

// Code points past Latin Extended-A that the game's texts use.
const int kExtras[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D,
                       0x201E, 0x2022, 0x2026, 0x20AC, 0x1E9E, 0xFFFD};
}  // namespace

const FontAtlas* FontAtlas::Shared() { return Cache().atlas.get(); }
const std::string& FontAtlas::error() { return Cache().error; }

std::string FontAtlas::Build(const FontFile& font) {
  font_ = &font;
  pixels_.assign(static_cast<std::size_t>(kSize) * kSize, 0);
  stbtt_pack_context pack;
  // Stride 0 means tightly packed rows; one pixel of padding keeps filtering from picking up a
  // neighbouring glyph.
  if (!stbtt_PackBegin(&pack, pixels_.data(), kSize, kSize, 0, 1, nullptr)) return "font atlas: cannot start packing";
  stbtt_PackSetOversampling(&pack, 1, 1);
  std::vector<stbtt_packedchar> ascii(95), latin(224), extra(std::size(kExtras));
  stbtt_pack_range ranges[3] = {};
  // 95 code points from 32 end at 126, and 224 from 160 end at 383, the last of Latin Extended-A.
  ranges[0] = {kBakedHeight, 32, nullptr, 95, ascii.data(), 0, 0};
  ranges[1] = {kBakedHeight, 160, nullptr, 224, latin.data(), 0, 0};
  ranges[2] = {kBakedHeight, 0, const_cast<int*>(kExtras), static_cast<int>(std::size(kExtras)), extra.data(), 0, 0};
  const int packed = stbtt_PackFontRanges(&pack, font.bytes().data(), 0, ranges, 3);
  stbtt_PackEnd(&pack);
  if (!packed) return "font atlas: the glyphs do not fit the texture";

  auto add = [&](char32_t cp, const stbtt_packedchar& c) {
    // Skips code points the font lacks, so Has is false and Find gives '?' instead of the font's
    // placeholder box.
    if (!stbtt_FindGlyphIndex(&font.info(), static_cast<int>(cp))) return;
    const float inv = 1.f / kSize;
    // stb's y grows downward, so signs flip and top and bottom swap: yoff -28 and yoff2 2 give y1
    // 28 and y0 -2.
    glyphs_[cp] = Glyph{c.xoff, -c.yoff2, c.xoff2, -c.yoff, c.x0 * inv, c.y0 * inv, c.x1 * inv, c.y1 * inv, c.xadvance};
  };
  for (int i = 0; i < 95; ++i) add(static_cast<char32_t>(32 + i), ascii[i]);
  for (int i = 0; i < 224; ++i) add(static_cast<char32_t>(160 + i), latin[i]);
  for (std::size_t i = 0; i < std::size(kExtras); ++i) add(static_cast<char32_t>(kExtras[i]), extra[i]);
  // A space needs no quad, just its advance.
  glyphs_[U' '] = Glyph{0, 0, 0, 0, 0, 0, 0, 0, ascii[0].xadvance};

  scale_ = stbtt_ScaleForPixelHeight(&font.info(), kBakedHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font.info(), &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale_;
  // The font stores descent as a negative number.
  descent_ = static_cast<float>(-descent) * scale_;
  return {};
}

const FontAtlas::Glyph& FontAtlas::Find(char32_t codePoint) const {
  if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
  // The font must contain '?', as at() throws when it is absent.
  return glyphs_.at(U'?');
}

float FontAtlas::Kerning(char32_t a, char32_t b) const {
  // The kerning is in font units; scale_ brings it to baked pixels like the advances.
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&font_->info(), static_cast<int>(a), static_cast<int>(b))) *
         scale_;
}

}  // namespace engine
