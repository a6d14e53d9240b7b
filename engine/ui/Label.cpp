/*
 * Turns a label's text into coloured, sized runs and works out their final colour. Parsing is
 * cached, while tint and group opacity are applied on each drawColor call, so fading a label needs
 * no new parse.
 */
#include "engine/ui/Label.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Label::Bind(Binder<Label>& b) {
  using enum FieldUnit;
  b.Field(BIND(text));
  b.Field(BIND(fontSize)).Unit(CanvasUnits).Min(0);
  b.Field(BIND(alignment));
  b.Field(BIND(enableWordWrapping));
  b.Field(BIND(overflowMode));
  b.Field(BIND(richText));
  b.Field(BIND(shadowColor));
  b.Field(BIND(shadowDistance)).Unit(CanvasUnits).Min(0);
  b.Method(BIND(SetText));
}

std::span<const detail::EnumName> TextOverflowNames() {
  // Static, since the returned span only points at the array and must outlive the call.
  static constexpr std::array<detail::EnumName, 3> kNames{{{"Overflow", 0}, {"Truncate", 1}, {"Ellipsis", 2}}};
  return kNames;
}

// The returned reference is to the cached list, whose contents are replaced by the next call after
// a change. A new field that affects parsing must join both the comparison and the stored copies.
const std::vector<TextRun>& Label::runs() const {
  // Labels are read every frame and change rarely: parse only when something changed.
  if (text == parsedText_ && color == parsedColor_ && fontSize == parsedSize_ && richText == parsedRich_) return runs_;
  parsedText_ = text;
  parsedColor_ = color;
  parsedSize_ = fontSize;
  parsedRich_ = richText;
  if (richText) {
    runs_ = RichText::Parse(text, color, fontSize);
  } else {
    runs_.clear();
    // Empty plain text yields no runs at all.
    if (!text.empty()) runs_.push_back(TextRun{text, color, fontSize, false});
  }
  return runs_;
}

Color Label::drawColor(const TextRun& run) const {
  const Color tint = stateTint();
  const float group = CanvasGroup::AlphaAt(gameObject());
  return {run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b, run.color.a * tint.a * group};
}

std::string Label::shownText() const {
  std::string out;
  for (const TextRun& r : runs()) out += r.text;
  return out;
}

}  // namespace engine
