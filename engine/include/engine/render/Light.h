#pragma once
// Light: the scene's one directional light; it shines along its object's forward (+Z). The
// hemisphere ambient lights surfaces facing up with skyColor and those facing down with
// groundColor. When there is no light, a soft default from above is used.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class Light : public Component {
  RUMBLE_TYPE(Light, Component)

 public:
  Color color = Colors::White;
  float intensity = 1.f;                        // multiplier of color
  Color skyColor{0.55f, 0.60f, 0.70f, 1.f};     // ambient from above
  Color groundColor{0.25f, 0.22f, 0.20f, 1.f};  // ambient from below

  Vec3 direction() const;  // world direction the light travels

  // The first enabled light of the running scene, or null.
  static Light* main();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
