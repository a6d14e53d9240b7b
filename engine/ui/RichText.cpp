/*
 * Splits marked-up text into runs of one color, size and weight. Parse looks for text between
 * angle brackets, ReadTag classifies it, and RunBuilder keeps the open styles and collects the
 * runs. Colors and sizes are stacks and bold is a counter, so tags nest, and tags of different
 * kinds may close in any order. Whatever is not a valid tag stays in the output as written.
 */
#include "engine/ui/RichText.h"

#include <cmath>

#include "engine/core/ParseFloat.h"

namespace engine {

namespace {

enum class TagKind { None, ColorOpen, ColorClose, BoldOpen, BoldClose, SizeOpen, SizeClose };

struct Tag {
  TagKind kind = TagKind::None;
  Color color;
  float size = 0.f;
  bool percent = false;
};

std::string_view Unquote(std::string_view v) {
  // The length check stops a lone quote from serving as both the opening and the closing one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

bool ReadSize(std::string_view v, Tag& tag) {
  v = Unquote(v);
  if (!v.empty() && v.back() == '%') {
    tag.percent = true;
    v.remove_suffix(1);
  }
  const auto size = ParseFloat(v);
  // A size that is unreadable, infinite, zero or negative makes the whole tag plain text.
  if (!size || !std::isfinite(*size) || *size <= 0.f) return false;
  tag.size = *size;
  return true;
}

// The tag spelled by `body` (the text between '<' and '>'), or None when it is not one we know.
Tag ReadTag(std::string_view body) {
  Tag t;
  if (body == "/color")
    t.kind = TagKind::ColorClose;
  else if (body == "b")
    t.kind = TagKind::BoldOpen;
  else if (body == "/b")
    t.kind = TagKind::BoldClose;
  else if (body == "/size")
    t.kind = TagKind::SizeClose;
  else if (body.starts_with("color=")) {
    // The view is not null-terminated, so it is copied before being passed as a C string.
    const std::string value(Unquote(body.substr(6)));
    if (ParseHexColor(value.c_str(), t.color)) t.kind = TagKind::ColorOpen;
  } else if (body.starts_with("size=")) {
    if (ReadSize(body.substr(5), t)) t.kind = TagKind::SizeOpen;
  }
  return t;
}

class RunBuilder {
 public:
  RunBuilder(const Color& base, float size) : base_(base), baseSize_(size) {}

  // Applies a tag; false when it closes something not open (then it is plain text).
  bool Apply(const Tag& t) {
    switch (t.kind) {
      case TagKind::ColorOpen:
        colors_.push_back(t.color);
        return true;
      case TagKind::ColorClose:
        return Pop(colors_);
      case TagKind::BoldOpen:
        ++bold_;
        return true;
      case TagKind::BoldClose:
        return bold_ > 0 ? (--bold_, true) : false;
      case TagKind::SizeOpen:
        // A percentage refers to the size in force here, not the base: 150% inside size 20 pushes
        // 30.
        sizes_.push_back(t.percent ? size() * t.size / 100.f : t.size);
        return true;
      case TagKind::SizeClose:
        return Pop(sizes_);
      case TagKind::None:
        return false;
    }
    return false;
  }

  void Append(std::string_view text) {
    if (text.empty()) return;
    TextRun style{std::string(), color(), size(), bold_ > 0};
    // Tags that changed nothing do not split a run: "a<b></b>b" comes out as one run "ab".
    if (!runs_.empty() && runs_.back().color == style.color && runs_.back().size == style.size &&
        runs_.back().bold == style.bold) {
      runs_.back().text.append(text);
      return;
    }
    style.text.assign(text);
    runs_.push_back(std::move(style));
  }

  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  template <class V>
  static bool Pop(V& v) {
    if (v.empty()) return false;
    v.pop_back();
    return true;
  }
  Color color() const {
    if (colors_.empty()) return base_;
    Color c = colors_.back();
    // Base alpha scales the tag's alpha, so colored words fade with the rest: 0.5 under a base of
    // 0.5 gives 0.25.
    c.a *= base_.a;
    return c;
  }
  float size() const { return sizes_.empty() ? baseSize_ : sizes_.back(); }

  Color base_;
  float baseSize_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& baseColor, float baseSize) {
  RunBuilder runs(baseColor, baseSize);
  std::size_t plainStart = 0;
  std::size_t i = 0;
  while ((i = text.find('<', i)) != std::string_view::npos) {
    const std::size_t close = text.find('>', i + 1);
    if (close == std::string_view::npos) break;
    // A '<' inside the candidate starts a later candidate: "<<b>" keeps the first '<' as text.
    const std::size_t nested = text.find('<', i + 1);
    // When there is no further '<', nested is npos, which is larger than close, and the candidate
    // is read as a tag.
    if (nested < close) {
      i = nested;
      continue;
    }
    const Tag tag = ReadTag(text.substr(i + 1, close - i - 1));
    // The text before the tag must go in first, while the old style still applies.
    runs.Append(text.substr(plainStart, i - plainStart));
    if (runs.Apply(tag)) {
      plainStart = i = close + 1;
    } else {
      plainStart = i;  // the tag text stays as it was written
      i = i + 1;
    }
  }
  // Tags still open at the end need no closing; the rest takes their style.
  runs.Append(text.substr(plainStart));
  return runs.Take();
}

std::string RichText::Strip(std::string_view text) {
  std::string out;
  // The color and size passed here do not matter, as just the text is kept.
  for (const TextRun& r : Parse(text, Colors::White, 1.f)) out += r.text;
  return out;
}

}  // namespace engine
