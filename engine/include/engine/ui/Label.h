#pragma once
// Label: a line or block of text in its rectangle. The renderer draws runs() with the label's
// font size (canvas units), alignment, wrapping and overflow; with richText on, the colour, bold
// and size tags of RichText.h split the text into runs. A run without a colour tag takes the
// label's colour; every run's alpha is multiplied by the label's alpha.
#include <string>
#include <vector>

#include "engine/core/TypeDecl.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// What happens to text that does not fit the rectangle: drawn past it, cut at the edge, or cut
// with a trailing ellipsis.
enum class TextOverflow { Overflow, Truncate, Ellipsis };
std::span<const detail::EnumName> TextOverflowNames();
ENGINE_UI_NAMED_ENUM_CODEC(TextOverflow, TextOverflowNames);

class Label : public Graphic {
  RUMBLE_TYPE(Label, Graphic)

 public:
  std::string text;       // UTF-8
  float fontSize = 36.f;  // canvas units (line height)
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool enableWordWrapping = true;
  TextOverflow overflowMode = TextOverflow::Overflow;
  bool richText = true;
  // A copy of the glyphs drawn first, offset down and right, in this colour: text over a bright
  // and busy world (sand, snow) stays readable. None while its alpha is 0.
  Color shadowColor{0.f, 0.f, 0.f, 0.f};
  float shadowDistance = 3.f;  // canvas units

  Label() { raycastTarget = false; }  // text rarely catches touches meant for what it sits on

  void SetText(std::string value) { text = std::move(value); }
  const std::string& GetText() const { return text; }

  // The styled runs of the current text (parsed again only after text or style changed).
  const std::vector<TextRun>& runs() const;
  // The text as shown, tags removed.
  std::string shownText() const;
  // What the renderer draws a run with: its colour x the state tint, alpha x the CanvasGroups.
  Color drawColor(const TextRun& run) const;
  using Graphic::drawColor;

 private:
  mutable std::vector<TextRun> runs_;
  mutable std::string parsedText_;
  mutable Color parsedColor_{0, 0, 0, -1};
  mutable float parsedSize_ = -1.f;
  mutable bool parsedRich_ = false;
};

}  // namespace engine
