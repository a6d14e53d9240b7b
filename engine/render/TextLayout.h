#pragma once
// TextLayout: places the glyphs of styled runs inside a rectangle: line breaks at '\n', word
// wrapping at spaces (a word longer than the line is cut), the nine alignments, and overflow
// (drawn past the rectangle, lines cut at its bottom and glyphs at its right, or cut with "…").
// Everything is in the label's local space (canvas units, y up).
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Rect.h"
#include "engine/ui/Label.h"

namespace engine {

class FontAtlas;

struct GlyphQuad {
  Vec2 min, max;      // local units
  Vec2 uvMin, uvMax;  // uvMin is the top-left of the glyph in the atlas
  Color color;
};

struct TextStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
};

class TextLayout {
 public:
  static constexpr float kLineSpacing = 1.1f;  // line height as a multiple of the font size

  explicit TextLayout(const FontAtlas& font) : font_(font) {}
  // Appends the quads of `runs` laid out in `rect`.
  void Layout(const std::vector<TextRun>& runs, const Rect& rect, const TextStyle& style, std::vector<GlyphQuad>& out);
  // Width of one line of text at `size` units, without wrapping.
  float Measure(const std::u32string& text, float size) const;

 private:
  struct Char {
    char32_t cp;
    const TextRun* run;
    float advance;  // local units, kerning included
  };
  struct Line {
    std::size_t begin, end;  // into chars_
    float width = 0.f;
    float size = 0.f;  // largest font size on the line
  };
  void Decode(const std::vector<TextRun>& runs, float fallbackSize);
  void BreakLines(float maxWidth, bool wrap);
  void Cut(const Rect& rect, const TextStyle& style);
  void Emit(const Rect& rect, const TextStyle& style, std::vector<GlyphQuad>& out) const;

  const FontAtlas& font_;
  std::vector<Char> chars_;
  std::vector<Line> lines_;
  std::u32string decoded_;  // one run's text, kept for its storage
  TextRun ellipsisRun_;
};

}  // namespace engine
