#pragma once
// SpriteFactory: the game's sprites, drawn by code into RGBA images (no image files ship).
// Names:
//   icons   "icon_attack", "icon_knockback", "icon_attack_speed", "icon_critical_chance",
//           "icon_critical_damage", "icon_health", "icon_move_speed", "icon_regeneration",
//           "icon_evasion", "icon_double_attack", "icon_dragon_uppercut", "icon_tornado",
//           "icon_wheel_punch", "icon_million_punch"
//   ranks   "rank_d", "rank_c", "rank_b", "rank_a", "rank_s", "rank_ss", "rank_sss"
//   others  "gem", "heart_full", "heart_empty", "lock", "button_frame", "panel",
//           "joystick_base", "joystick_knob", "white", "circle"
// An empty name is "white". The rank badges carry their letters in DejaVu Sans.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SpriteImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel, straight alpha
  bool empty() const { return width == 0; }
  std::uint8_t alphaAt(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

class SpriteFactory {
 public:
  static const std::vector<std::string>& Names();
  static bool Has(std::string_view name);
  // The sprite drawn at `size` x `size` pixels; empty for an unknown name.
  static SpriteImage Draw(std::string_view name, int size = 128);
  // The part of the sprite's side that each corner takes when the sprite is sliced (0: the
  // sprite has no border and always stretches whole).
  static float SliceBorder(std::string_view name);
};

}  // namespace engine
