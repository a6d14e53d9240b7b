/*
 * Lays text out into glyph quads with the shared font and judges the result by its edges, with no
 * drawing. A test gives runs of text, a rectangle and a style to the layout, which appends one
 * quad for each visible glyph, or two when it is bold. The y axis points up, so further lines lie
 * at lower values. The tolerances leave room for the blank margins of glyphs.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Utf8.h"
#include "render/FontAtlas.h"
#include "render/TextLayout.h"

namespace {

using engine::FontAtlas;
using engine::GlyphQuad;
using engine::Rect;
using engine::TextAnchor;
using engine::TextLayout;
using engine::TextOverflow;
using engine::TextRun;
using engine::TextStyle;

class Text : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no test uses a null font.
  void SetUp() override {
    font = FontAtlas::Shared();
    ASSERT_NE(font, nullptr) << FontAtlas::error();
  }
  // One white, regular run. The quads hold no text of their own, so the result outlives the
  // string.
  std::vector<GlyphQuad> Lay(const std::string& text, Rect rect, TextStyle style = {}, float size = 20.f) {
    std::vector<GlyphQuad> out;
    TextLayout(*font).Layout({TextRun{text, engine::Colors::White, size, false}}, rect, style, out);
    return out;
  }
  // With no quads this gives -1e9, which passes any upper limit; the tests therefore use it on
  // text that yields some.
  static float Right(const std::vector<GlyphQuad>& q) {
    float r = -1e9f;
    for (const auto& g : q) r = std::max(r, g.max.x);
    return r;
  }
  // The lowest edge, which is the smallest y. It starts high so that the first quad replaces it.
  static float Bottom(const std::vector<GlyphQuad>& q) {
    float b = 1e9f;
    for (const auto& g : q) b = std::min(b, g.min.y);
    return b;
  }
  const FontAtlas* font = nullptr;
};

TEST_F(Text, TheAtlasHoldsTheAccentsOfTheFiveLanguages) {
  const std::string letters = "àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸäöüßÄÖÜẞàèéìíîòóùúÀÈÉÌÒÙáíñóúüÁÍÑÓÚÜ¡¿«»€’“”…";
  // The accents take several bytes in UTF-8, so the string is decoded to code points before the
  // lookup.
  for (char32_t cp : engine::Utf8::Decode(letters)) EXPECT_TRUE(font->Has(cp)) << std::hex << static_cast<unsigned>(cp);
}

// Five letters and one more after the space make six; counting bytes would give nine with the
// space left out.
TEST_F(Text, EveryVisibleCharacterGetsAQuadAndSpacesNone) { EXPECT_EQ(Lay("Größe é", {0, 0, 500, 40}).size(), 6u); }

TEST_F(Text, WrapsAtSpacesToStayInsideTheWidth) {
  const Rect rect{0, 0, 80, 400};  // about two words a line
  // A width of 2000 keeps the text on one line and gives the edge to compare the others with.
  const auto one = Lay("one two three four five six", {0, 0, 2000, 400});
  const auto wrapped = Lay("one two three four five six", rect);
  EXPECT_GT(Right(one), 80.f);
  EXPECT_LE(Right(wrapped), 80.f + 0.5f);
  // More than 40 units lower at size 20, so a single break would not be enough.
  EXPECT_LT(Bottom(wrapped), Bottom(one) - 2 * 20.f) << "wrapped text runs over several lines";
  TextStyle noWrap;
  noWrap.wrap = false;
  EXPECT_FLOAT_EQ(Right(Lay("one two three four five six", rect, noWrap)), Right(one));
}

TEST_F(Text, AlignmentPlacesTheLineInTheRectangle) {
  const Rect rect{10, 10, 300, 100};
  TextStyle style;
  style.alignment = TextAnchor::UpperRight;
  const auto right = Lay("Stage 12", rect, style);
  // The right edge of the rectangle is 10 + 300 = 310; its first two numbers are a corner and the
  // last two a size.
  EXPECT_NEAR(Right(right), 310.f, 3.f);
  style.alignment = TextAnchor::MiddleCenter;
  const auto centre = Lay("Stage 12", rect, style);
  const float left =
      std::min_element(centre.begin(), centre.end(), [](auto& a, auto& b) { return a.min.x < b.min.x; })->min.x;
  // Centred means equal gaps on both sides: the left one from 10, the right one to 310.
  EXPECT_NEAR((left - 10.f) - (310.f - Right(centre)), 0.f, 3.f);
  style.alignment = TextAnchor::LowerLeft;
  // The tail of the g may hang up to 6 units below the rectangle's lower edge at 10.
  EXPECT_GE(Bottom(Lay("Stage 12", rect, style)), 10.f - 6.f);
  EXPECT_LT(Bottom(Lay("Stage 12", rect, style)), 20.f);
}

TEST_F(Text, EllipsisCutsWhatDoesNotFit) {
  TextStyle style;
  style.wrap = false;
  style.overflow = TextOverflow::Ellipsis;
  const auto cut = Lay("A very long stage name indeed", {0, 0, 100, 30}, style);
  EXPECT_LE(Right(cut), 100.5f);
  const auto& last = cut.back();
  const auto& dots = font->Find(0x2026);
  // A quad does not say which character it shows, so the glyph is recognised by its place in the
  // font atlas.
  EXPECT_FLOAT_EQ(last.uvMin.x, dots.u0) << "the last glyph is the ellipsis";
  style.overflow = TextOverflow::Overflow;
  EXPECT_GT(Right(Lay("A very long stage name indeed", {0, 0, 100, 30}, style)), 100.f);
}

TEST_F(Text, RunsKeepTheirColours) {
  std::vector<GlyphQuad> out;
  const engine::Color gold{1.f, 0.75f, 0.2f, 1.f};
  TextLayout(*font).Layout({TextRun{"x", engine::Colors::White, 20.f, false}, TextRun{"12", gold, 20.f, true}},
                           {0, 0, 300, 40}, {}, out);
  // One quad for the x and two for each bold digit make five. Code that pairs quads with
  // characters must allow for this.
  ASSERT_EQ(out.size(), 1u + 2u * 2u) << "bold glyphs are drawn twice";
  EXPECT_EQ(out[0].color, engine::Colors::White);
  EXPECT_EQ(out[1].color, gold);
  // The second run carries on where the first ended; 1 unit of overlap is allowed.
  EXPECT_GT(out[1].min.x, out[0].max.x - 1.f);
}

}  // namespace
