#pragma once
// Screenshot: the current GL framebuffer as a PNG, right side up.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Screenshot {
 public:
  // The framebuffer's pixels, RGBA, rows top to bottom, alpha forced opaque.
  static std::vector<std::uint8_t> Read(int width, int height);
  // Returns an error message, or empty.
  static std::string WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
  static std::string Capture(const std::string& path, int width, int height);
};

}  // namespace engine
