#pragma once
// RichText: splits a label's text into runs of one colour, size and weight. Tags:
//   <color=#rrggbb> or <color=#rrggbbaa> (quotes allowed: <color="#ffbf36">) ... </color>
//   <b> ... </b>
//   <size=N> (canvas units) or <size=N%> (of the current size) ... </size>
// Tags nest; a closing tag ends the innermost open tag of its kind; a tag left open runs to the
// end. Anything that is not one of these tags exactly, such as a colour that does not parse or a
// closing tag with nothing open, stays in the text as written. Tags are ASCII, so UTF-8 text
// between them passes through byte for byte.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
  std::string text;  // UTF-8
  Color color;
  float size = 0.f;  // canvas units
  bool bold = false;
  bool operator==(const TextRun&) const = default;
};

class RichText {
 public:
  // Runs in order; neighbours with the same style are merged, empty runs dropped.
  static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor, float baseSize);
  // The text as shown, without tags.
  static std::string Strip(std::string_view text);
};

}  // namespace engine
