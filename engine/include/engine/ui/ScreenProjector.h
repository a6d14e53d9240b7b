#pragma once
// ScreenProjector: turns a world position into a screen position (pixels, origin bottom-left).
// The renderer installs the main camera's projector; without one, world positions are taken as
// screen positions already (UI elements of a screen-space canvas).
#include "engine/core/Math.h"

namespace engine {

class ScreenProjector {
 public:
  virtual ~ScreenProjector() = default;
  // Screen x, y in pixels and z the distance in front of the camera (world units); z < 0 is
  // behind the camera.
  virtual Vec3 WorldToScreen(const Vec3& world) const = 0;
  virtual Vec3 ScreenToWorld(const Vec3& screen) const = 0;

  // The projector installed for the current runtime, or null. Each runtime has its own, so a
  // second runtime's renderer never turns the first one's world positions. The installer keeps
  // it alive and clears it (SetCurrent(nullptr), inside its runtime) before it goes.
  static ScreenProjector* current();
  static void SetCurrent(ScreenProjector* projector);
};

}  // namespace engine
