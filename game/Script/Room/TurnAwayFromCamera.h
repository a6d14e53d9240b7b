#pragma once
// TurnAwayFromCamera: when switched on, turns its object about the vertical so that its forward
// (+z) points away from the main camera. The reshuffle slot's pieces burst out to the sides and
// forward of this node, so they never fly back over the fighter punching the slot from the
// camera's side, whichever way the slot was placed.
#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Gameplay {

class TurnAwayFromCamera : public engine::Component {
  RUMBLE_BARE_TYPE(TurnAwayFromCamera, engine::Component)

 public:
  void OnEnable() override;
};

}  // namespace Vesk::Gameplay
