#pragma once
// WindUpPose: the tell before a blow. While one of its cues shows (the warning marker of an attack
// about to land), the model leans back and raises its arms ("Model", "Model/ArmL", "Model/ArmR"),
// easing in over riseSeconds, and eases back when the cues are gone. It runs in LateUpdate and
// lays its pose on top of whatever the animation clips set, so a clip that keys the same part
// (the hit recoil, a spin) still shows through. It moves only drawn parts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeDecl.h"

namespace engine {

class WindUpPose : public Component {
  RUMBLE_TYPE(WindUpPose, Component)

 public:
  std::vector<Ref<GameObject>> cues;  // while any of them is active, a blow is coming
  float leanDegrees = 14.f;           // the body's lean back at the top of the wind-up
  float armDegrees = 120.f;           // how far the arms swing forward and up
  float riseSeconds = 0.3f;           // from standing to the full wind-up, and back

  void Start() override;
  void LateUpdate() override;
  float amount() const { return amount_; }  // 0 standing .. 1 fully wound up

 private:
  // A part and the rotation the clips gave it, so the wind-up is added to it, not piled up.
  struct Part {
    Ref<GameObject> object;
    Vec3 axisDegrees{0.f};  // the part's turn at the full wind-up
    Quat base{1.f, 0.f, 0.f, 0.f};
    Quat written{1.f, 0.f, 0.f, 0.f};
  };
  bool Cued() const;
  void Pose(Part& part, float amount);

  std::vector<Part> parts_;
  float amount_ = 0.f;
};

}  // namespace engine
