#pragma once
// ScreenReader: fills a Sight from the running scene the way a player takes in the screen: where
// the fighter, the enemies, the warning patches, the traps, the flying shots, the pickups and the
// reshuffle slots stand, and which of the HUD's controls and panels show. It reads nothing a
// player could not see (no timers, no rolls, no hidden statistics).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Sight.h"

namespace engine {
class GameObject;
class Runtime;
struct TypeInfo;
}  // namespace engine

namespace rumble::autoplay {

class ScreenReader {
 public:
  explicit ScreenReader(engine::Runtime& runtime) : runtime_(runtime) {}
  Sight Read() const;

 private:
  void ReadWorld(Sight& sight) const;
  void ReadHud(Sight& sight) const;
  std::uint16_t KindMask(const engine::TypeInfo* type) const;
  // The objects with a component of a kind the reader looks for, shown or not, in creation order.
  const std::vector<engine::GameObject*>& Candidates() const;
  engine::Runtime& runtime_;
  mutable std::unordered_map<const engine::TypeInfo*, std::uint16_t> kindsByType_;
  mutable std::vector<engine::GameObject*> candidates_;
  mutable std::size_t candidatesOf_ = static_cast<std::size_t>(-1);  // the object count they were found in
  mutable std::uint64_t candidatesLast_ = 0;                         // and the last object's id
};

}  // namespace rumble::autoplay
