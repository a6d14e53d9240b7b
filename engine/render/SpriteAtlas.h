#pragma once
// SpriteAtlas: every sprite of the SpriteFactory drawn once into one RGBA texture, looked up by
// name. A name the factory does not know draws as "white" (with one warning per name).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "UiBatch.h"

namespace engine {

class SpriteAtlas {
 public:
  static constexpr int kCell = 128;    // pixels per sprite
  static constexpr int kColumns = 8;

  void Build();
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  UvRect Find(const std::string& name) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::map<std::string, UvRect, std::less<>> rects_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
