#pragma once
// SpreadShootActivatorModule: lays a pattern of arcing shells around transParent's ground
// position when a level event calls it. It detaches itself and drops its rotation first, so the
// landing points under it form the same world-aligned pattern whichever way the enemy faces.
#include <vector>

#include "Script/EngineFwd.h"
#include "engine/core/TypeDecl.h"

namespace Vesk::Module {
class PoolerContainer;
}

namespace Vesk::Gameplay {

class SpreadShootActivatorModule : public engine::Component {
  RUMBLE_TYPE(SpreadShootActivatorModule, engine::Component)

 public:
  std::vector<engine::Ref<engine::Transform>> transPosTarget;
  engine::Ref<Module::PoolerContainer> poolBullet;
  engine::Ref<engine::Transform> transParent;
  engine::Vec3 startPos{0.f};

  virtual void ActivateSkill();
};

}  // namespace Vesk::Gameplay
