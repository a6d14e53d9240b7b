/*
 * Lays out styled text as positioned glyph quads. Layout() runs Decode(), BreakLines(), Cut() and
 * Emit() in that order, each working on what the last one left in chars_ and lines_. Lines are
 * index ranges into chars_, and each Char points at its run, so the caller's runs must stay in
 * place until Layout() returns. The vectors are kept between calls for their storage, so one
 * object can do only one layout at a time.
 */
#include "TextLayout.h"

#include <algorithm>

#include "FontAtlas.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kEllipsis = 0x2026;
float Scale(float size) { return size / FontAtlas::kBakedHeight; }
}  // namespace

// Adds the kerning of each pair but none after the last character. It does not treat '\n'
// specially, so pass a single line.
float TextLayout::Measure(const std::u32string& text, float size) const {
  float w = 0.f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    w += font_.Find(text[i]).advance * Scale(size);
    if (i + 1 < text.size()) w += font_.Kerning(text[i], text[i + 1]) * Scale(size);
  }
  return w;
}

void TextLayout::Decode(const std::vector<TextRun>& runs, float fallbackSize) {
  chars_.clear();
  for (const TextRun& run : runs) {
    Utf8::DecodeInto(run.text, decoded_);
    for (char32_t cp : decoded_) {
      if (cp == U'\r') continue;
      if (cp == U'\t') cp = U' ';
      const float size = run.size > 0.f ? run.size : fallbackSize;
      const float advance = cp == U'\n' ? 0.f : font_.Find(cp).advance * Scale(size);
      // Kerning goes onto the previous character's advance, so later steps can place a glyph by
      // summing advances alone. It also applies across runs, but not across a line break.
      if (!chars_.empty() && chars_.back().cp != U'\n' && cp != U'\n')
        chars_.back().advance += font_.Kerning(chars_.back().cp, cp) * Scale(chars_.back().run->size);
      chars_.push_back({cp, &run, advance});
    }
  }
}

void TextLayout::BreakLines(float maxWidth, bool wrap) {
  lines_.clear();
  Line line{0, 0};
  std::size_t lastSpace = SIZE_MAX;
  // Closes the current line before `end` and starts the next at `next`. The two differ only for
  // '\n', which belongs to neither line.
  auto finish = [&](std::size_t end, std::size_t next) {
    line.end = end;
    line.width = 0.f;
    line.size = 0.f;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      line.width += chars_[i].advance;
      line.size = std::max(line.size, chars_[i].run->size);
    }
    // Spaces at the end of a wrapped line take no room.
    for (std::size_t i = line.end; i > line.begin && chars_[i - 1].cp == U' '; --i) line.width -= chars_[i - 1].advance;
    lines_.push_back(line);
    line = Line{next, next};
    lastSpace = SIZE_MAX;
  };
  float width = 0.f;
  for (std::size_t i = 0; i < chars_.size(); ++i) {
    const Char& c = chars_[i];
    if (c.cp == U'\n') {
      finish(i, i + 1);
      width = 0.f;
      continue;
    }
    // A space never forces a break; it may hang past the edge. Requiring i > line.begin leaves at
    // least one character on each wrapped line, even when the rectangle is narrower than a glyph.
    if (wrap && c.cp != U' ' && width + c.advance > maxWidth + 1e-3f && i > line.begin) {
      // Breaks after the last space, or in mid-word if there is none. For "ab cd" with advances of
      // 10 and a width of 40, 'd' overflows, the cut falls at index 3 and "cd" moves down.
      const std::size_t cut = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
      finish(cut, cut);
      width = 0.f;
      // The characters from the cut to i already sit on the new line, so their width is counted
      // again.
      for (std::size_t k = cut; k < i; ++k) width += chars_[k].advance;
    }
    if (c.cp == U' ') lastSpace = i;
    width += c.advance;
  }
  finish(chars_.size(), chars_.size());
  // An empty line has no characters to take a size from, so it borrows that of the character at
  // its start, or of the last one.
  for (Line& l : lines_)
    if (l.size <= 0.f) l.size = chars_.empty() ? 0.f : chars_[std::min(l.begin, chars_.size() - 1)].run->size;
}

void TextLayout::Cut(const Rect& rect, const TextStyle& style) {
  if (style.overflow == TextOverflow::Overflow) return;
  bool cut = false;
  float height = 0.f;
  std::size_t keep = 0;
  for (const Line& l : lines_) {
    // The first line stays even if it is too tall. At size 40 a line takes 44, so a height of 100
    // keeps two lines.
    if (keep > 0 && height + l.size * kLineSpacing > rect.height + 1e-3f) break;
    height += l.size * kLineSpacing;
    ++keep;
  }
  if (keep < lines_.size()) {
    lines_.resize(keep);
    cut = true;
  }
  for (Line& l : lines_)
    while (l.end > l.begin && l.width > rect.width + 1e-3f) {
      l.width -= chars_[--l.end].advance;
      cut = true;
    }
  if (!cut || style.overflow != TextOverflow::Ellipsis || lines_.empty()) return;
  Line& last = lines_.back();
  const TextRun* run = last.end > last.begin ? chars_[last.end - 1].run : chars_.front().run;
  // A Char stores a pointer, so the run for the dots is a member that still exists when Emit()
  // reads it.
  ellipsisRun_ = *run;
  const float dots = font_.Find(kEllipsis).advance * Scale(run->size);
  while (last.end > last.begin && (last.width + dots > rect.width || chars_[last.end - 1].cp == U' '))
    last.width -= chars_[--last.end].advance;
  // Inserting shifts only characters after the last kept line, so the ranges of the earlier lines
  // stay valid.
  chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(last.end), Char{kEllipsis, &ellipsisRun_, dots});
  ++last.end;
  last.width += dots;
}

void TextLayout::Emit(const Rect& rect, const TextStyle& style, std::vector<GlyphQuad>& out) const {
  const Vec2 f = TextAnchorFraction(style.alignment);
  float total = 0.f;
  for (const Line& l : lines_) total += l.size * kLineSpacing;
  // y grows upward, so lines are placed from the block's top edge down. For height 100, total 44
  // and a fraction of 0.5 the top is at 28 + 44 = 72.
  float top = rect.y + f.y * (rect.height - total) + total;
  for (const Line& l : lines_) {
    const float lineHeight = l.size * kLineSpacing;
    // Centre the glyphs' ascent and descent within the line's height.
    const float baseline = top - (lineHeight - l.size) * 0.5f - font_.ascent() * Scale(l.size);
    float x = rect.x + f.x * (rect.width - l.width);
    for (std::size_t i = l.begin; i < l.end; ++i) {
      const Char& c = chars_[i];
      const FontAtlas::Glyph& g = font_.Find(c.cp);
      const float s = Scale(c.run->size);
      // Glyphs without width, such as spaces, give no quad and only move the pen.
      if (g.x1 > g.x0) {
        GlyphQuad q{{x + g.x0 * s, baseline + g.y0 * s},
                    {x + g.x1 * s, baseline + g.y1 * s},
                    {g.u0, g.v0},
                    {g.u1, g.v1},
                    c.run->color};
        out.push_back(q);
        if (c.run->bold) {  // a second copy a hair to the right thickens the strokes
          q.min.x += c.run->size * 0.04f;
          q.max.x += c.run->size * 0.04f;
          out.push_back(q);
        }
      }
      x += c.advance;
    }
    top -= lineHeight;
  }
}

void TextLayout::Layout(const std::vector<TextRun>& runs, const Rect& rect, const TextStyle& style,
                        std::vector<GlyphQuad>& out) {
  Decode(runs, 36.f);
  // The steps below read the first or last character, so they need at least one.
  if (chars_.empty()) return;
  BreakLines(rect.width, style.wrap);
  Cut(rect, style);
  Emit(rect, style, out);
}

}  // namespace engine
