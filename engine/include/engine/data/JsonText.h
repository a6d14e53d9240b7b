#pragma once
// JsonText: how content files are parsed and how an error quotes a value from one. A text is
// parsed only when it nests no deeper than kMaxDepth: a linear scan counts the brackets first,
// so no recursive step anywhere (the parser, a copy, a dump, a destructor) meets a deeper value.
// An error quotes a value through Excerpt, which writes only the characters it shows, however
// large or deep the value is.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class JsonText {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr std::size_t kExcerptChars = 60;

  // Throws LoadError naming the label and, for a nesting too deep, the line it goes too deep on.
  static nlohmann::json Parse(const std::string& text, const std::string& label);
  // The value as JSON, cut to at most `max` characters (ending in "..." when cut).
  static std::string Excerpt(const nlohmann::json& value, std::size_t max = kExcerptChars);
  // The 1-based line where the text first nests deeper than kMaxDepth, or 0.
  static std::size_t LineTooDeep(const std::string& text);
};

}  // namespace engine
