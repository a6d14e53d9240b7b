#pragma once
// RenderFrame: what every pass of one frame needs to know about the camera, light and screen.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Transform;
class FrameStatsOverlay;

struct RenderFrame {
  Mat4 view{1.f};
  Mat4 projection{1.f};
  Mat4 viewProjection{1.f};
  Vec3 cameraPosition{0.f};
  Vec3 cameraRight{1.f, 0.f, 0.f};
  Vec3 cameraUp{0.f, 1.f, 0.f};
  Vec3 cameraForward{0.f, 0.f, 1.f};
  Vec3 lightDirection{0.3f, -1.f, 0.4f};  // the way light travels, unit length
  Vec3 lightColor{0.9f};
  Vec3 skyColor{0.55f, 0.60f, 0.70f};
  Vec3 groundColor{0.25f, 0.22f, 0.20f};
  Vec3 fogColor{0.8f};
  float fogStart = 0.f, fogEnd = 0.f;  // world units; an end of 0 draws no fog
  Vec3 skyTop{0.f}, skyHorizon{0.f};
  bool hasSky = false;                              // false: the camera's background colour is the backdrop
  Vec2 screenSize{540.f, 960.f};                    // pixels
  const Camera* camera = nullptr;                   // null: no camera, only the UI draws
  const Transform* subject = nullptr;               // the fighter the camera follows, shown through covers
  const FrameStatsOverlay* statsOverlay = nullptr;  // null: the F3 panel is hidden
};

}  // namespace engine
