#pragma once
// ScreenReader: fills a Sight from the running scene the way a player takes in the screen: where
// the fighter, the enemies, the warning patches, the traps, the flying shots, the pickups and the
// reshuffle slots stand, and which of the HUD's controls and panels show. It reads nothing a
// player could not see (no timers, no rolls, no hidden statistics).
#include "Sight.h"

namespace engine {
class Runtime;
}

namespace rumble::autoplay {

class ScreenReader {
 public:
  explicit ScreenReader(engine::Runtime& runtime) : runtime_(runtime) {}
  Sight Read() const;

 private:
  void ReadWorld(Sight& sight) const;
  void ReadHud(Sight& sight) const;
  engine::Runtime& runtime_;
};

}  // namespace rumble::autoplay
