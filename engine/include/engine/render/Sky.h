#pragma once
// Sky: the backdrop of a scene with a camera: a gradient from the horizon colour up to the top
// colour, with the sun's glow, and distance fog of the horizon colour over far surfaces, so the
// ground melts into the sky instead of ending at an edge. Without a Sky the camera's background
// colour fills the screen and nothing is fogged.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class Sky : public Component {
  RUMBLE_TYPE(Sky, Component)

 public:
  Color topColor{0.36f, 0.58f, 0.88f, 1.f};      // straight up
  Color horizonColor{0.80f, 0.89f, 0.96f, 1.f};  // at the horizon, and the fog's colour
  float fogStart = 30.f;                         // world units from the camera where fog begins
  float fogEnd = 140.f;                          // world units where surfaces are all fog

  // The first enabled sky of the running scene, or null.
  static Sky* main();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
