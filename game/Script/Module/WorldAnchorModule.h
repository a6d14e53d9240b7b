#pragma once
// WorldAnchorModule: keeps a HUD element over a point of the world, such as an enemy's floating
// health bar over its head. The element's screen position follows the target every frame.
#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {

class WorldAnchorModule : public engine::Component {
  RUMBLE_TYPE(WorldAnchorModule, engine::Component)

 public:
  engine::Ref<engine::Transform> target;  // empty: the parent of the element's canvas root
  engine::Vec3 offset{0.f, 2.2f, 0.f};    // world units above the target

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::RectTransform> rect_;
};

}  // namespace Vesk::Module
