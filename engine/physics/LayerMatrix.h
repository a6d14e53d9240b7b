#pragma once
// LayerMatrix: which of the 32 layers collide with which. Everything collides until told
// otherwise; content/physics.json lists the exceptions under "collision": {"ignore": [[a, b], ...]}.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

class LayerMatrix {
 public:
  LayerMatrix() { collides_.fill(0xFFFFFFFFu); }

  bool Collides(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (collides_[static_cast<std::size_t>(a)] >> b) & 1u;
  }
  // The layers `a` collides with, a bit per layer.
  std::uint32_t LayersMeeting(int a) const { return a < 0 || a > 31 ? 0u : collides_[static_cast<std::size_t>(a)]; }
  void Set(int a, int b, bool collide);
  // Reads the "collision" entry of `file`; problems are logged with the file and entry.
  void Load(const std::string& file);

 private:
  std::array<std::uint32_t, 32> collides_{};
};

}  // namespace engine
