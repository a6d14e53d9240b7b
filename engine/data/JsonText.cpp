#include "engine/data/JsonText.h"

#include <nlohmann/json.hpp>

#include "engine/data/SceneLoader.h"

namespace engine {

namespace {
using json = nlohmann::json;

// Writes into `out` until it holds more than `limit` characters; each level writes a bracket
// before it goes deeper, so the recursion is never deeper than the limit.
class ExcerptWriter {
 public:
  explicit ExcerptWriter(std::size_t limit) : limit_(limit) {}

  void Write(const json& value) {
    if (Full()) return;
    if (value.is_string()) return Quote(value.get_ref<const std::string&>());
    if (value.is_array()) return List(value, '[', ']', false);
    if (value.is_object()) return List(value, '{', '}', true);
    out_ += value.dump();
  }
  std::string Take() && { return std::move(out_); }

 private:
  bool Full() const { return out_.size() > limit_; }

  // Only as much of a long string as can show; bytes that are no UTF-8 become U+FFFD.
  void Quote(const std::string& text) {
    const json cut = text.substr(0, limit_ + 1);
    out_ += cut.dump(-1, ' ', false, json::error_handler_t::replace);
  }

  void List(const json& value, char open, char close, bool keyed) {
    out_ += open;
    bool first = true;
    for (auto it = value.begin(); it != value.end() && !Full(); ++it) {
      if (!first) out_ += ", ";
      first = false;
      if (keyed) {
        Quote(it.key());
        out_ += ": ";
      }
      Write(*it);
    }
    out_ += close;
  }

  std::size_t limit_;
  std::string out_;
};
}  // namespace

std::size_t JsonText::LineTooDeep(const std::string& text) {
  std::size_t line = 1;
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') ++line;
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return line;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return 0;
}

json JsonText::Parse(const std::string& text, const std::string& label) {
  if (const std::size_t line = LineTooDeep(text))
    throw LoadError(label + ":" + std::to_string(line) + ": the values are nested deeper than " +
                    std::to_string(kMaxDepth) + " levels");
  try {
    return json::parse(text);
  } catch (const json::exception& e) {
    throw LoadError(label + ": not valid JSON: " + e.what());
  }
}

std::string JsonText::Excerpt(const json& value, std::size_t max) {
  ExcerptWriter writer(max);
  writer.Write(value);
  std::string shown = std::move(writer).Take();
  if (shown.size() <= max) return shown;
  std::size_t cut = max > 3 ? max - 3 : 0;
  while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return shown.substr(0, cut) + "...";
}

}  // namespace engine
