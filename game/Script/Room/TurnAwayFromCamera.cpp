#include "Script/Room/TurnAwayFromCamera.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Vesk::Gameplay {

void TurnAwayFromCamera::OnEnable() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vec3 forward = camera->transform().forward();
  // A camera looking straight down has no way to face: the node keeps its placement.
  if (std::fabs(forward.x) + std::fabs(forward.z) < 1e-4f) return;
  transform().SetRotation(engine::LookRotation(engine::Vec3(forward.x, 0.f, forward.z)));
}

}  // namespace Vesk::Gameplay
