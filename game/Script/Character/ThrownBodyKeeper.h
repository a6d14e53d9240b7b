#pragma once
// ThrownBodyKeeper: rides on a body from its death until it has come to rest. Its flight stops
// short of coming nearer the camera than the fighter the camera follows (a body flung at the
// camera would otherwise fill the screen and be cut open by the near plane); once it lies still
// it is moved out of any wall its lying shape reaches into.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {
class Rigidbody;
}

namespace Vesk::Gameplay {

class ThrownBodyKeeper : public engine::Component {
  RUMBLE_BARE_TYPE(ThrownBodyKeeper, engine::Component)

 public:
  static constexpr float kWatchSeconds = 4.f;     // after a death; a body has long come to rest by then
  static constexpr float kLieDownSeconds = 0.5f;  // the death animation's fall, before walls are checked
  static constexpr float kRestingSpeed = 1.f;     // world units per second: slow enough to lie still

  // Starts the watch again (a second death of the same body).
  void Restart() { age_ = 0.f; }
  void FixedUpdate() override;

 private:
  void KeepBehindFighter(engine::Rigidbody& body) const;
  void KeepOutOfWalls(engine::Rigidbody& body) const;
  float age_ = 0.f;
};

}  // namespace Vesk::Gameplay
