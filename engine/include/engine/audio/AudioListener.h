#pragma once
// AudioListener: the ears of the scene. 3D sounds are placed relative to the most recently enabled
// listener; without one, the object tagged "MainCamera" listens, or else the world origin.
#include "engine/core/Component.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class AudioListener : public Component {
  RUMBLE_BARE_TYPE(AudioListener, Component)

 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
