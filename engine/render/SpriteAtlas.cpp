/*
 * Assigns each factory sprite a fixed grid cell and rasterises it on first lookup. Layout() must
 * run before Find(), since the fallback reads the "white" cell from the map. Find() passes through
 * Paint(), which queues new pixels in waiting_ until TakePainted() moves them out. The maps and
 * queues are mutable, so a const lookup still changes state.
 */
#include "SpriteAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"

namespace engine {

void SpriteAtlas::Layout() {
  const auto& names = SpriteFactory::Names();
  const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
  width_ = kColumns * kCell;
  height_ = rows * kCell;
  cells_.clear();
  waiting_.clear();
  // Sampling stays half a texel inside each cell so neighbours never bleed in.
  const float inset = 0.5f;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With 128-pixel cells in 8 columns, index 10 lands in column 2 of row 1, at (256, 128).
    const int cx = static_cast<int>(i) % kColumns * kCell, cy = static_cast<int>(i) / kColumns * kCell;
    const UvRect uv{{(cx + inset) / width_, (cy + inset) / height_},
                    {(cx + kCell - inset) / width_, (cy + kCell - inset) / height_}};
    cells_[names[i]] = Cell{uv, cx, cy, false};
  }
}

UvRect SpriteAtlas::Paint(const std::string& name, Cell& cell) const {
  if (!cell.painted) {
    // Set before drawing, so a cell is queued once until Layout() rebuilds the cells.
    cell.painted = true;
    waiting_.push_back(Painted{cell.x, cell.y, SpriteFactory::Draw(name, kCell).rgba});
  }
  return cell.uv;
}

UvRect SpriteAtlas::Find(const std::string& name) const {
  // Both branches are lvalues, so the name is looked up as it is, not copied every draw.
  static const std::string kWhite = "white";
  const std::string& key = name.empty() ? kWhite : name;
  if (auto it = cells_.find(key); it != cells_.end()) return Paint(key, it->second);
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    warned_.push_back(name);
    Log::Warning("UI: no sprite named \"" + name + "\"; drawing a plain quad");
  }
  return Paint(kWhite, cells_.at(kWhite));
}

bool SpriteAtlas::IsPainted(const std::string& name) const {
  auto it = cells_.find(name);
  return it != cells_.end() && it->second.painted;
}

std::vector<SpriteAtlas::Painted> SpriteAtlas::TakePainted() { return std::exchange(waiting_, {}); }

}  // namespace engine
