#pragma once
// SpriteFactory: the game's sprites, drawn by code into RGBA images (no image files ship).
// Names:
//   icons     "Icon/Attack", "Icon/Knockback", "Icon/AttackSpeed", "Icon/CriticalChance",
//             "Icon/CriticalDamage", "Icon/Health", "Icon/MoveSpeed", "Icon/Regeneration",
//             "Icon/Evasion", "Icon/DoubleAttack", "Icon/DragonUppercut", "Icon/Tornado",
//             "Icon/WheelPunch", "Icon/MillionPunch"
//   ranks     "Rank/D", "Rank/C", "Rank/B", "Rank/A", "Rank/S", "Rank/SS", "Rank/SSS"
//   others    "Gem", "HeartFull", "HeartEmpty", "Lock", "ButtonFrame", "Panel", "JoystickBase",
//             "JoystickKnob", "White", "Circle"
// An empty name is "White".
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
};

}  // namespace engine
