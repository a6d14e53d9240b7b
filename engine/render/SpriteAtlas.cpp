#include "SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"

namespace engine {

void SpriteAtlas::Build() {
  const auto& names = SpriteFactory::Names();
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  width_ = kColumns * kCell;
  height_ = rows * kCell;
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  // Sampling stays half a texel inside each cell so neighbours never bleed in.
  const float inset = 0.5f;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int cx = static_cast<int>(i) % kColumns * kCell, cy = static_cast<int>(i) / kColumns * kCell;
    const SpriteImage image = SpriteFactory::Draw(names[i], kCell);
    for (int y = 0; y < kCell; ++y)
      std::memcpy(&pixels_[(static_cast<std::size_t>(cy + y) * width_ + cx) * 4], &image.rgba[static_cast<std::size_t>(y) * kCell * 4],
                  kCell * 4);
    rects_[names[i]] = UvRect{{(cx + inset) / width_, (cy + inset) / height_},
                              {(cx + kCell - inset) / width_, (cy + kCell - inset) / height_}};
  }
}

UvRect SpriteAtlas::Find(const std::string& name) const {
  if (name.empty()) return rects_.at("white");
  if (auto it = rects_.find(name); it != rects_.end()) return it->second;
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.push_back(name);
    Log::Warning("UI: no sprite named \"" + name + "\"; drawing a plain quad");
  }
  return rects_.at("white");
}

}  // namespace engine
