/*
 * Reads the current GL framebuffer into memory, flips it upright and writes it as a PNG. Capture
 * chains the two steps, and a GL context must be current for the read.
 */
#include "Screenshot.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <cstring>

namespace engine {

std::vector<std::uint8_t> Screenshot::Read(int width, int height) {
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * height), out(row * height);
  // Rows come back without padding, whatever alignment was set before, so they match `row`.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL's rows start at the bottom; images start at the top.
  for (int y = 0; y < height; ++y)
    std::memcpy(&out[static_cast<std::size_t>(y) * row], &bottomUp[static_cast<std::size_t>(height - 1 - y) * row],
                row);
  // Alpha is every fourth byte; values left by blending would make the image see-through.
  for (std::size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return out;
}

std::string Screenshot::WritePng(const std::string& path, int width, int height,
                                 const std::vector<std::uint8_t>& rgba) {
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
    return "cannot write the screenshot " + path;
  return {};
}

std::string Screenshot::Capture(const std::string& path, int width, int height) {
  return WritePng(path, width, height, Read(width, height));
}

}  // namespace engine
