#pragma once
// Tintable: anything whose colour a fade or colour tween can drive (UI images and labels, mesh
// renderers). A component implements it beside engine::Component; tweens find it on their target
// object with GetComponent<Tintable>().
#include "engine/core/Math.h"

namespace engine {

class Tintable {
 public:
  virtual ~Tintable() = default;
  // The colour multiplied into what is drawn; alpha 0 is invisible, 1 opaque.
  virtual Color GetTint() const = 0;
  virtual void SetTint(const Color& tint) = 0;
};

}  // namespace engine
