/*
 * Turns marked-up strings into runs of equally styled text and checks them against hand-written
 * lists. The parser is tested on its own first, then the decoding of UTF-8 bytes, and last the
 * label, which feeds its text, colour and size to the parser and applies tint and group alpha when
 * drawing. Text that is no valid tag must come through unchanged, and broken bytes must give
 * replacement marks instead of failing.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

using namespace uitest;
using engine::Color;
using engine::RichText;
using engine::TextRun;

namespace {

const Color kBase{1, 1, 1, 1};
// The same colour as #ffbf36 in the test strings: bf is 191 and 36 is 54.
const Color kGold{1.f, 191 / 255.f, 54 / 255.f, 1.f};
const Color kRed{1, 0, 0, 1};

TEST(RichText, ColourTagsSplitTheTextIntoRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // A run holds text, colour, size and whether it is bold. Closing a tag returns to the enclosing
  // style, so d is red again after the gold c. Percentages refer to the base size: 25% of 40 is
  // 10, and 50% is 20, the same as the plain size before it, so a and b merge.
  const Case cases[] = {
      {"plain", {{"plain", kBase, 40, false}}},
      {"Stage : <color=#ffbf36>3-2</color>", {{"Stage : ", kBase, 40, false}, {"3-2", kGold, 40, false}}},
      {"a<color=#ff0000>b<color=#ffbf36>c</color>d</color>e",
       {{"a", kBase, 40, false},
        {"b", kRed, 40, false},
        {"c", kGold, 40, false},
        {"d", kRed, 40, false},
        {"e", kBase, 40, false}}},
      {"x<color=#ff0000>open to the end", {{"x", kBase, 40, false}, {"open to the end", kRed, 40, false}}},
      {"<color=\"#ffbf36\">q</color>", {{"q", kGold, 40, false}}},
      {"<color=#ff000080>h</color>", {{"h", {1, 0, 0, 128 / 255.f}, 40, false}}},
      {"<b>B</b><size=20>s</size><size=25%>h</size>",
       {{"B", kBase, 40, true}, {"s", kBase, 20, false}, {"h", kBase, 10, false}}},
      {"<size=20>a</size><size=50%>b</size>", {{"ab", kBase, 20, false}}},  // same style merges
      {"<color=#ff0000></color>", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text, kBase, 40), c.runs) << c.text;
}

TEST(RichText, AnythingThatIsNotAValidTagStaysAsText) {
  const char* kept[] = {"<color=#zzz>x</color>",
                        "<color=red>x",
                        "<colour=#ff0000>x",
                        "a </color> b",
                        "1 < 2 > 0",
                        "<b",
                        "<size=-3>x",
                        "<size=big>x",
                        "</b></size>",
                        "<<b>>"};
  // Matches the list above by index. Only the last entry changes: the b tag inside is valid and is
  // removed, leaving the brackets around it.
  const std::string shown[] = {"<color=#zzz>x</color>",
                               "<color=red>x",
                               "<colour=#ff0000>x",
                               "a </color> b",
                               "1 < 2 > 0",
                               "<b",
                               "<size=-3>x",
                               "<size=big>x",
                               "</b></size>",
                               "<>"};
  for (std::size_t i = 0; i < std::size(kept); ++i) EXPECT_EQ(RichText::Strip(kept[i]), shown[i]) << kept[i];
  // The bad colour's closing tag closes nothing, so it stays too, and the text keeps the base colour.
  const auto runs = RichText::Parse("<color=#12>x</color>", kBase, 10);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].color, kBase);
}

TEST(RichText, TagColourAlphaIsScaledByTheBaseAlpha) {
  const auto runs = RichText::Parse("a<color=#ff0000>b", {1, 1, 1, 0.5f}, 10);
  ASSERT_EQ(runs.size(), 2u);
  // The tag gives no alpha and so counts as 1, times the base's 0.5.
  EXPECT_FLOAT_EQ(runs[1].color.a, 0.5f);
}

TEST(RichText, Utf8BetweenTagsPassesThrough) {
  // The three characters take two, three and four bytes, so a parser that cut between bytes would
  // show here.
  const auto runs = RichText::Parse("Étape <color=#ffbf36>é€😀</color>", kBase, 10);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Étape ");
  EXPECT_EQ(runs[1].text, "é€😀");
  EXPECT_EQ(engine::Utf8::Decode(runs[1].text), std::u32string(U"é€😀"));
}

TEST(Utf8, MalformedBytesDecodeAsReplacementMarks) {
  // Each byte that cannot be used gives its own mark, so the three bytes of a surrogate give
  // three. The last string is split in two because the b would otherwise be read as another digit
  // of the hex escape.
  const std::pair<std::string, std::u32string> cases[] = {
      {"ok", U"ok"},
      {"\xC3", U"\uFFFD"},                      // cut short
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"a\xFF"
       "b",
       U"a\uFFFDb"},
  };
  for (const auto& [bytes, want] : cases) EXPECT_EQ(engine::Utf8::Decode(bytes), want);
  // One character for each encoded length, from one byte to four.
  for (char32_t cp : {U'A', U'é', U'€', U'😀'})
    EXPECT_EQ(engine::Utf8::Decode(engine::Utf8::Encode(cp)), std::u32string(1, cp));
  EXPECT_EQ(engine::Utf8::CodePointCount("Größe"), 5u);
}

TEST(Label, RunsFollowTextColourAndRichTextSwitch) {
  UiTest t;
  auto& label = engine::GameObject::Create("L").AddComponent<engine::Label>();
  label.fontSize = 30;
  label.SetText("x<color=#ff0000>7</color>");
  EXPECT_EQ(label.runs().size(), 2u);
  EXPECT_EQ(label.shownText(), "x7");
  // The field is written directly, without a setter, and the next call to runs() must already
  // reflect it; the same goes for richText and text below.
  label.color = {0, 1, 0, 1};
  EXPECT_EQ(label.runs()[0].color, Color(0, 1, 0, 1)) << "a colour change reaches the untagged run";
  label.richText = false;
  ASSERT_EQ(label.runs().size(), 1u);
  EXPECT_EQ(label.runs()[0].text, "x<color=#ff0000>7</color>");
  label.text = "";
  EXPECT_TRUE(label.runs().empty());
}

TEST(Label, RunDrawColourTakesTintAndGroupAlpha) {
  UiTest t;
  auto& go = engine::GameObject::Create("L");
  go.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  auto& label = go.AddComponent<engine::Label>();
  label.text = "<color=#ff0000>r</color>";
  // Red (1, 0, 0, 1) times the tint gives 0.5 for red and leaves green at 0; the alpha of 1 is
  // halved by the group.
  label.SetStateTint({0.5f, 1, 1, 1});
  const Color c = label.drawColor(label.runs()[0]);
  EXPECT_FLOAT_EQ(c.r, 0.5f);
  EXPECT_FLOAT_EQ(c.g, 0.f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
}

}  // namespace
