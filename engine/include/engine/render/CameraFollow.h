#pragma once
// CameraFollow: keeps its object above and behind a target and looks at it. It moves in
// LateUpdate, after the target moved in Update. Meshes that stand between the camera and the
// target's chest or feet (a wall, a body) fade to kCoverOpacity while they cover it and come back
// after.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class CameraFollow : public Component {
  RUMBLE_TYPE(CameraFollow, Component)

 public:
  Ref<GameObject> target;
  Vec3 offset{0.f, 9.f, -7.f};     // world units from the target to the camera
  float smoothTime = 0.15f;        // seconds to close most of the gap; 0 snaps
  Vec3 lookOffset{0.f, 1.f, 0.f};  // world units above the target's origin to look at
  bool lookAtTarget = true;

  void Start() override;
  void LateUpdate() override;
  // Jumps to the resting place at once (scene start, teleports).
  void SnapToTarget();
  // Adds a displacement for this frame only (camera shake), in world units.
  void AddShake(const Vec3& worldOffset) { shake_ += worldOffset; }

  static constexpr float kCoverOpacity = 0.3f;
  static constexpr float kCoverFadeSeconds = 0.15f;
  static constexpr float kSightMargin = 0.6f;  // world units of the sight line left out at the target
  static constexpr float kFeetHeight = 0.3f;   // world units above the target's origin of the low sight line

 private:
  Vec3 Desired() const;
  void Aim();
  void FadeCovers(float dt);
  static Vec3 SightEnd(const Vec3& eye, const Vec3& point);
  Vec3 shake_{0.f};
  Vec3 appliedShake_{0.f};  // the shake added last frame, taken out before smoothing
};

}  // namespace engine
