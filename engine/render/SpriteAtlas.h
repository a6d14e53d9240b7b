#pragma once
// SpriteAtlas: the SpriteFactory's sprites in one RGBA texture, looked up by name. Every sprite
// has its cell from the start, but it is painted only the first time it is looked up: painting
// all of them took a large share of the cold start, and a screen shows few. Painted cells wait in
// TakePainted() for the renderer to upload. A name the factory does not know draws as "white"
// (with one warning per name).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "UiBatch.h"

namespace engine {

class SpriteAtlas {
 public:
  static constexpr int kCell = 128;  // pixels per sprite
  static constexpr int kColumns = 8;
  // Mip levels a cell has, 128 pixels down to 1: coarser levels would blend neighbouring sprites.
  static constexpr int kLevels = 8;

  // One painted cell: its corner in atlas pixels and kCell x kCell RGBA pixels in atlas row order.
  struct Painted {
    int x = 0, y = 0;
    std::vector<std::uint8_t> rgba;
  };

  // Gives every sprite its cell; paints nothing.
  void Layout();
  int width() const { return width_; }
  int height() const { return height_; }
  // The sprite's rectangle, painting it on first use.
  UvRect Find(const std::string& name) const;
  bool IsPainted(const std::string& name) const;
  // The cells painted since the last call, oldest first.
  std::vector<Painted> TakePainted();

 private:
  struct Cell {
    UvRect uv;
    int x = 0, y = 0;
    bool painted = false;
  };
  UvRect Paint(const std::string& name, Cell& cell) const;

  int width_ = 0, height_ = 0;
  mutable std::map<std::string, Cell, std::less<>> cells_;
  mutable std::vector<Painted> waiting_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
