#pragma once
// Utf8: decoding the UTF-8 text of labels into code points for drawing and measuring. A byte that
// starts no valid sequence decodes as U+FFFD, so bad text draws a replacement mark and never
// throws.
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  // The same into `out`, whose storage is reused (text drawn every frame allocates nothing).
  static void DecodeInto(std::string_view text, std::u32string& out);
  static std::size_t CodePointCount(std::string_view text);
  static std::string Encode(char32_t codePoint);
};

}  // namespace engine
